#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/engine/Tasks.h"
#include "platform/engine/Tweens.h"
#include "rules/Card.h"
#include "table/view/TableGeometry.h"
#include "table/view/TableLayout.h"
#include "table/view/TableViewHooks.h"

namespace vantorra {

class CardImage;
class HandView;
class Ui;

/// Adds the image of `card`, or a card back, to a parent that lies at the world's origin.
CardImage& addCardImage(Node& parent, std::string name, std::optional<Card> card, const CardPose& pose);

/// The cards of the trick that is being played, each named "DeskCard_" and its position in the trick, from 1.
class DeskView : public Node {
public:
    DeskView(NodeSetup setup, Ui& ui, const TableGeometry& geometry, const TableLayout& layout, HandView& hand);

    /// The card flies in from its seat, or out of the own hand. One that already lies there is left alone.
    void throwCard(Slot from, Card card, int position);
    /// At once and without a sound.
    void placeCard(Slot from, Card card, int position);
    /// After a second's look at the trick, it slides to its winner and is gone.
    void slideTheCards(Slot winner, Done done, bool fade = false);
    void showTrumpBroken();
    void clear();
    /// Where the card of `slot` comes to rest in a trick, whether it is there yet or not; nothing for a slot that the
    /// table does not have.
    std::optional<Rect> restingPlace(Slot slot) const;

private:
    struct DeskCard {
        Card card;
        Node* image = nullptr;
    };

    CardPose restingPose(Slot from) const;
    Node& put(Card card, int position, const CardPose& pose);
    void slideTo(Vec2 aim, bool fade);
    void removeCards();

    Ui& ui_;
    const TableGeometry& geometry_;
    const TableLayout& layout_;
    HandView& hand_;
    Node& cards_;
    Node& marker_;
    std::map<int, DeskCard> cardsOnDeskGO;
    Tweens tweens_{*this};
    Tasks tasks_{*this};
};

}  // namespace vantorra
