#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Tweens.h"
#include "rules/Hand.h"
#include "table/view/TableGeometry.h"

namespace vantorra {

/// The dummy's cards as a defender sees them: small, down the dummy's side of the table, in the order of his hand. A
/// played card's place is closed up, so that a gap never stands between suits.
class DummyColumn : public Node {
public:
    /// Where the dummy's picture goes to make room for the cards.
    static Vec2 picturePosition(const TableGeometry& geometry, Slot side);
    /// The middle of the column's edge that faces the desk.
    static Vec2 innerEdge(const TableGeometry& geometry, Slot side);

    DummyColumn(NodeSetup setup, const TableGeometry& geometry);

    void OpenSideForViewCards(Slot side, const Hand& dummy);
    /// Fades the card out, if it is here.
    void removeCard(Card card);
    void clear();

private:
    void closeUp();

    const TableGeometry& geometry_;
    /// In the order in which they are laid out.
    std::vector<std::pair<Card, Node*>> cards_;
    Tweens tweens_{*this};
};

}  // namespace vantorra
