#pragma once

#include <functional>

#include "platform/engine/Tweens.h"
#include "rules/Hand.h"
#include "table/view/TableViewHooks.h"

namespace vantorra {

class DummyColumn;
class DummyRow;
class PartnerHints;
class SlidingTopBar;
class TrumpIcon;
class UIManagerIhaleliIhalesizEsli;

/// What the partnered table adds to the screen: the dummy's open cards, as the declarer's row or a defender's column,
/// and the hints that say who plays them.
class OpenHandView {
public:
    explicit OpenHandView(UIManagerIhaleliIhalesizEsli& ui);
    ~OpenHandView();

    /// Marks the seat whose hand is about to be opened.
    void markDummy(Slot slot);

    /// For the declarer: the cards fly in face down. `done` comes as they begin to turn over.
    void openRow(const Hand& dummy, Trump trump, Done done);
    /// The same row, at once.
    void placeRow(const Hand& dummy, Trump trump);
    /// For a defender, beside whom the dummy sits.
    void openColumn(Slot dummySlot, const Hand& dummy);

    /// Asks the declarer for one of the dummy's cards.
    void offer(CardSet legal, std::function<void(Card)> onPlay);
    /// Tells the dummy that his card is being chosen for him.
    void showDummyNotice();
    /// Shows a defender that the declarer is choosing the dummy's card.
    void showDummyToMove(Slot dummySlot, Seconds limit);
    /// Takes the offer, the notices and the arrows back.
    void withdraw();

    /// The dummy has played `card`.
    void removeCard(Card card);
    void finishDeal();
    void clear();

private:
    /// Lays the row out for `playable`, and lowers what lies under it as far as the row reaches down.
    void spread(CardSet playable);
    void makeRoomForRow(Trump trump);

    UIManagerIhaleliIhalesizEsli& ui_;
    Node& root_;
    DummyRow& row_;
    DummyColumn& column_;
    PartnerHints& hints_;
    TrumpIcon& kozSmallImageEsli;
    SlidingTopBar& topBar_;
    Handle<Node> handEsliImage;
    /// How far the line under the row, with the partner's seat and the trump, lies below its place.
    float lineDepth_ = 0;
    Tweens tweens_;
};

}  // namespace vantorra
