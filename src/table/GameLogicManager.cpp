/*
 * Gives the default behaviour of a deal without special steps, read afresh from the shared `game_`
 * on each call, so a variant overrides only where it differs.
 */
#include "table/GameLogicManager.h"

#include "table/Seating.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

namespace vantorra {

GameLogicManager::GameLogicManager(const Setup& setup)
    : ui_(setup.services.ui), game_(setup.game), seating_(setup.seating) {}

CardSet GameLogicManager::knownPlayedCards() const {
    return CardSet::all() - deal().cardsStillOut();
}

std::optional<int> GameLogicManager::contractOf(Seat seat) const {
    return seat == deal().declarer() ? std::optional(deal().contract()) : std::nullopt;
}

std::optional<Seconds> GameLogicManager::forcedCardDelay(CardSet) const {
    // The legal cards are ignored: by default only the last trick is played for the player, and a
    // single legal card earlier in the deal is still left to him.
    return deal().isLastTrick() ? std::optional(lastCardDelay) : std::nullopt;
}

void GameLogicManager::offerCards(CardSet legal, std::function<void(Card)> onPlay) {
    ui_.hand().offer(legal, std::move(onPlay));
}

void GameLogicManager::withdrawOffer() {
    ui_.hand().withdraw();
    ui_.choices().close();
}

Slot GameLogicManager::slotOf(Seat seat) const {
    return seating_.slotOf(seat);
}

}  // namespace vantorra
