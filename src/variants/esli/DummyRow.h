#pragma once

#include <optional>

#include "platform/engine/Tasks.h"
#include "rules/Hand.h"
#include "table/view/CardPicker.h"
#include "table/view/TableViewHooks.h"

namespace vantorra {

class HandArc;

/// The dummy's cards as the declarer sees them: one straight row at the top of the screen, from which he plays.
class DummyRow : public Node {
public:
    /// The world y of the row's lower edge.
    static float bottom(const TableGeometry& geometry);

    DummyRow(NodeSetup setup, const UserSettings& settings, const TableGeometry& geometry, const HandArc& arc);

    /// The cards fly in from the dummy's seat, spread out and turn over. `done` comes as the first one turns.
    void AnimateEsliCards(const Hand& dummy, Done done);
    /// Face up, at once.
    void show(const Hand& dummy);
    /// Fades the card out, if it is here, and closes the row up.
    void removeCard(Card card);
    void clear();

    /// Widens the strips of the cards in `playable` to the touch size, at the cost of the others, and lays the row out
    /// again in the same order, in two rows where one has no room for them. An empty set gives the even row back,
    /// which takes no taps.
    void spread(CardSet playable);
    /// How far the row reaches below its lower edge while it lies in two rows; what lies under it makes way as far.
    float depth() const { return depth_; }
    /// The world y of the front row's middle, while there are two.
    std::optional<float> frontRowY() const;

    CardPicker& picker() const { return cards_; }

private:
    void createHandoutCardGameObjects(const Hand& dummy, Vec2 at);
    void SortUpperRowES(Seconds duration, Seconds delay = {});
    void EsliCardFlipAnimation();
    void OnCompleteDestroyCardOfEs(HeldCard& held);
    float backgroundWidth(const std::vector<Vec2>& offsets) const;

    const TableGeometry& geometry_;
    const HandArc& arc_;
    Node& esCardsBG;
    CardPicker& cards_;
    CardSet playable_;
    float depth_ = 0;
    /// The card a first tap raised, while the row is offered.
    std::optional<Card> raised_;
    Tweens tweens_{*this};
    Tasks tasks_{*this};
};

}  // namespace vantorra
