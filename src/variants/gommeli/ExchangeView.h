#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/engine/Tasks.h"
#include "platform/engine/Tweens.h"
#include "rules/Hand.h"
#include "table/view/TableViewHooks.h"

namespace vantorra {

class CardImage;
class ExchangePanel;
class UIManagerIhaleliIhalesizEsli;

/// What Gommeli adds to the screen: the declarer's choice of four cards, their swap for the four in the middle, and the
/// pile of those that he gave up.
class ExchangeView {
public:
    explicit ExchangeView(UIManagerIhaleliIhalesizEsli& ui);
    ~ExchangeView();

    /// Lets the player choose. `onChange` is the tap on the button, which appears once he has chosen four.
    void open(std::function<void()> onChange);
    /// The hand slots chosen so far, ascending.
    std::vector<int> chosenSlots() const;
    void close();

    /// The cards in `slots` of the hand on show turn over and leave; `newHand` comes in, with `newCards` marked.
    void CallCardFlip(const std::array<int, 4>& slots, const Hand& newHand, CardSet newCards, Done done);
    /// The middle cards go to another seat, and four come back.
    void BotChangeCards(Slot declarer, Done done);
    void DestroyCardMarks();

    // The table before and after the exchange, at once.
    void placeMiddleCards();
    void placeDiscards();

    /// Fades the given-up cards out.
    void finishDeal();
    void clear();

private:
    void cardFlip(CardImage& card);
    void SlideNewCardsToBottom();
    void OnCompleteSlideNewCardsToBottom(const Hand& newHand, CardSet newCards);
    /// Marks a card that the exchange has brought.
    static Node& addMark(Node& card);
    void slideToPile(Node& card, std::size_t height);
    Vec2 flippedCardsLastPos(std::size_t height) const;

    UIManagerIhaleliIhalesizEsli& ui_;
    Node& root_;
    ExchangePanel& panel_;
    Node& gommeliDiscardedCardsHolder;
    std::vector<Handle<Node>> marks_;
    Tweens tweens_;
    Tasks tasks_;
};

}  // namespace vantorra
