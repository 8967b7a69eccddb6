#pragma once

#include "rules/Hand.h"
#include "table/view/CardPicker.h"
#include "table/view/HandArc.h"
#include "table/view/TableLayout.h"

namespace vantorra {

/// The player's own cards, in two rows fanned along an arc. A card's hand slot decides its row for the whole deal.
class HandView : public CardPicker {
public:
    static constexpr Seconds cardAnimTime = 500ms;
    static constexpr Seconds rowDelay = 200ms;

    HandView(NodeSetup setup, const UserSettings& settings, const TableGeometry& geometry, const TableLayout& layout);

    /// Replaces the cards on show.
    void showPlayerCard(const Hand& hand, bool isAnimActive);
    /// Takes a card out and closes the rows up. Empty if the hand does not show that card.
    std::optional<CardPose> take(Card card);
    /// Moves the cards to their places in the rows, as if those of `leftOut` were not there.
    void SortRows(Seconds duration, Seconds delay = {}, CardSet leftOut = {});

    const HandArc& arc() const { return arc_; }

private:
    void createPlayerCardGameObjects(const Hand& hand);
    void SortRow(const std::vector<HeldCard*>& row, float drop, Seconds duration, Seconds delay);

    const TableLayout& layout_;
    HandArc arc_;
    Vec2 cardFirstAnimStartPosition;
    Tweens rowTweens_{*this};
};

}  // namespace vantorra
