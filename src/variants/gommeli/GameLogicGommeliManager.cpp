/*
 * Ties the exchange step of the game logic to ExchangeView. Slots come from the player's choice or
 * the bot's; onCardChangeReceived applies them to the deal at once, and the view catches up by
 * animation before it calls done.
 */
#include "variants/gommeli/GameLogicGommeliManager.h"

#include "variants/gommeli/Exchange.h"

namespace vantorra {

void GameLogicGommeliManager::showResumedDeal() {
    // Depends on the order of the phases: up to and including Exchange the middle cards are laid
    // out, after it the pile.
    if (game_.phase <= Phase::Exchange) {
        view_.placeMiddleCards();
    } else {
        view_.placeDiscards();
    }
}

void GameLogicGommeliManager::withdrawOffer() {
    GameLogicManager::withdrawOffer();
    view_.close();
}

void GameLogicGommeliManager::showCardPlayed(Seat seat, Card) {
    if (slotOf(seat) == Slot::Bottom && deal().numOfhand == 1) view_.DestroyCardMarks();
}

void GameLogicGommeliManager::offerExchange(std::function<void()> onChange) {
    view_.open(std::move(onChange));
}

HandSlotsToChange GameLogicGommeliManager::chosenCards() const {
    return topUpExchange(view_.chosenSlots());
}

HandSlotsToChange GameLogicGommeliManager::changeCardsForBotFunction() const {
    return botExchange(deal());
}

void GameLogicGommeliManager::onCardChangeReceived(Deal& deal, const HandSlotsToChange& slots,
                                                   std::function<void()> done) {
    const Seat declarer = deal.declarer();
    // Taken before the exchange, so that the difference afterwards holds just the cards that came
    // in, which the view marks.
    const CardSet before = deal.hand(declarer);
    exchangeCards(deal, slots);
    if (slotOf(declarer) == Slot::Bottom) {
        view_.CallCardFlip(slots, deal.playerCards[declarer], deal.hand(declarer) - before, std::move(done));
    } else {
        view_.BotChangeCards(slotOf(declarer), std::move(done));
    }
}

}  // namespace vantorra
