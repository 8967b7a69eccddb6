#pragma once

#include "platform/engine/Node.h"
#include "rules/Slot.h"
#include "rules/Trump.h"

namespace vantorra {

class Caption;
class Ui;
struct TableGeometry;

/// The text key of a suit's name.
const char* suitTextKey(Suit suit);

/// What the seats say, in speech balloons that fade in, stay a moment and remove themselves.
class Balloons : public Node {
public:
    Balloons(NodeSetup setup, Ui& ui, const TableGeometry& geometry);

    void showBid(Slot slot, int bid);
    void showPass(Slot slot);
    void showTrump(Slot slot, Trump trump);
    /// Any words, for `destroyTime`. A seat's new balloon takes the place of its last one.
    Node& say(Slot slot, Caption words, Seconds destroyTime);
    /// What arrives when another client creates a balloon over the network: it shows nothing, and goes by itself.
    void addBareCopy();

    /// Removes the oldest bid or trump balloon, if there is one.
    void removeOne();
    void ClearBalloons() { destroyChildren(); }

private:
    void announce(Slot slot, Caption words);

    Ui& ui_;
    const TableGeometry& geometry_;
    PerSlot<Handle<Node>> latest_;
};

}  // namespace vantorra
