#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Node.h"
#include "rules/Slot.h"
#include "rules/Trump.h"

namespace vantorra {

class Caption;
class Ui;
struct TableGeometry;

/// Marks what the table tells the player in its middle, a notice or its arrow, which a chat balloon keeps clear of.
inline constexpr auto tableNoticeTag = "TableNotice";

/// Where a chat balloon may stand: beside its seat, clear of what the table must keep in view.
struct BalloonRoom {
    /// All that the seat shows, its picture first, and the middle of the picture, at which the tail points.
    std::vector<Rect> seat;
    Vec2 picture;
    /// The seats and the places of the trick, always.
    std::vector<Rect> seatsAndTrick;
    /// The notices in the middle of the table and their arrows, where there is room to.
    std::vector<Rect> notices;
    /// The buttons and signs on the table, where there is room to.
    std::vector<Rect> controls;
};

/// The text key of a suit's name.
const char* suitTextKey(Suit suit);

/// What the seats say, in speech balloons that fade in, stay a moment and remove themselves.
class Balloons : public Node {
public:
    Balloons(NodeSetup setup, Ui& ui, const TableGeometry& geometry);

    /// Without it, a chat balloon stands where a bid would.
    std::function<BalloonRoom(Slot)> roomForChat;

    void showBid(Slot slot, int bid);
    void showPass(Slot slot);
    void showTrump(Slot slot, Trump trump);
    /// Any words, for `destroyTime`. A seat's new balloon takes the place of its last one.
    Node& say(Slot slot, Caption words, Seconds destroyTime);
    /// What a player says: beside his seat, where it covers neither a seat nor the trick, for `destroyTime`.
    Node& chat(Slot slot, Caption words, Seconds destroyTime);
    /// Places the chat balloons still shown beside their seats again, after what they keep clear of has moved.
    void placeChatsAnew();
    /// What arrives when another client creates a balloon over the network: it shows nothing, and goes by itself.
    void addBareCopy();

    /// Removes the oldest bid or trump balloon, if there is one.
    void removeOne();
    void ClearBalloons() { destroyChildren(); }

private:
    void announce(Slot slot, Caption words);
    void placeChat(Node& balloon, Slot slot);
    bool aimClearOf(Node& balloon, Slot slot, const BalloonRoom& room, const std::vector<Rect>& obstacles, bool mayCut);

    Ui& ui_;
    const TableGeometry& geometry_;
    PerSlot<Handle<Node>> latest_;
};

}  // namespace vantorra
