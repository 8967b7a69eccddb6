#pragma once

#include <map>

#include "platform/engine/Tweens.h"
#include "rules/Hand.h"
#include "table/view/TableGeometry.h"

namespace vantorra {

/// The dummy's cards as a defender sees them: small, down the dummy's side of the table. Each keeps its place.
class DummyColumn : public Node {
public:
    /// Where the dummy's picture goes to make room for the cards.
    static Vec2 picturePosition(const TableGeometry& geometry, Slot side);

    DummyColumn(NodeSetup setup, const TableGeometry& geometry);

    void OpenSideForViewCards(Slot side, const Hand& dummy);
    /// Fades the card out, if it is here.
    void removeCard(Card card);
    void clear();

private:
    const TableGeometry& geometry_;
    std::map<Card, Node*> cards_;
    Tweens tweens_{*this};
};

}  // namespace vantorra
