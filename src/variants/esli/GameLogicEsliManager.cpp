/*
 * Gives the dummy's turns their own course on a client that may be the declarer, the dummy or a
 * defender. The role is not stored: it is worked out on each call from the slot in which the dummy
 * sits on this screen. Offers and forced cards of other movers go on to GameLogicManager, while
 * the dummy's are settled here and drawn by the OpenHandView.
 */
#include "variants/esli/GameLogicEsliManager.h"

#include <utility>

#include "table/MoveClock.h"
#include "table/TableHooks.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"
#include "variants/esli/EsliRules.h"

namespace vantorra {
namespace {

/// About as long as the declarer's screen takes to lay the open hand out.
constexpr Seconds openingTime = 2500ms;

}  // namespace

GameLogicEsliManager::GameLogicEsliManager(const Setup& setup)
    : GameLogicManager(setup),
      hooks_(setup.hooks),
      restartMoveTimer_(setup.restartMoveTimer),
      openHand_(setup.services.ui),
      tasks_(setup.services.engine) {}

void GameLogicEsliManager::CleanGameLogic() {
    // Stopped first, so that no delayed callback of the old deal reaches the cleared table.
    tasks_.stopAll();
    openHand_.clear();
}

void GameLogicEsliManager::showResumedDeal() {
    if (game_.phase == Phase::Auction) return;
    finishIhaleScreen();
    if (game_.phase != Phase::Play) return;
    if (ownRole() == Role::Declarer) openHand_.placeRow(dummyHand(), deal().koz);
    if (ownRole() == Role::Defender) openColumn();
}

void GameLogicEsliManager::finishIhaleScreen() {
    openHand_.markDummy(dummySlot());
}

/// The dummy's label takes the contract up with his side's first trick.
std::optional<int> GameLogicEsliManager::contractOf(Seat seat) const {
    // With a contract of 9, the dummy's seat answers as the base class does at 0 points, and with
    // 9 from the first point on.
    const bool sharesContract = seat == playerEs(deal()) && deal().playersTempPoints[seat] > 0;
    return sharesContract ? deal().contract() : GameLogicManager::contractOf(seat);
}

// When `done` comes depends on the role: for the declarer as the cards begin to turn, for the
// dummy after 2.5 s, for a defender at once.
void GameLogicEsliManager::openPlay(std::function<void()> done) {
    switch (ownRole()) {
        case Role::Declarer: openHand_.openRow(dummyHand(), deal().koz, std::move(done)); break;
        case Role::Dummy: tasks_.after(openingTime, std::move(done)); break;
        case Role::Defender:
            openColumn();
            // The declarer's time starts only now, unless he has led already.
            tasks_.start("CallNextPlayerMove").after(openingTime, restartMoveTimer_);
            done();
            break;
    }
}

void GameLogicEsliManager::showTurn() {
    if (!isDummysTurn()) return;
    if (ownRole() == Role::Defender) {
        openHand_.showDummyToMove(dummySlot(), PlayTimeLimitInSecond);
    } else {
        ui_.hand().greyAllBut({});
    }
    if (ownRole() == Role::Dummy) openHand_.showDummyNotice();
}

std::optional<Seconds> GameLogicEsliManager::forcedCardDelay(CardSet legal) const {
    if (!isDummysTurn()) return GameLogicManager::forcedCardDelay(legal);
    return legal.size() == 1 ? std::optional(usualBotCardDelay) : std::nullopt;
}

Seconds GameLogicEsliManager::botCardDelay() const {
    return isDummysTurn() && ownRole() == Role::Dummy ? lastCardDelay : usualBotCardDelay;
}

void GameLogicEsliManager::offerCards(CardSet legal, std::function<void(Card)> onPlay) {
    if (!isDummysTurn()) return GameLogicManager::offerCards(legal, std::move(onPlay));
    hooks_.closeSettings();
    openHand_.offer(legal, std::move(onPlay));
}

// Both offers are taken back without asking whose turn it is, since the mover may have changed
// meanwhile.
void GameLogicEsliManager::withdrawOffer() {
    GameLogicManager::withdrawOffer();
    openHand_.withdraw();
}

void GameLogicEsliManager::showCardPlayed(Seat seat, Card card) {
    // A card played within the opening 2.5 s cancels the pending restart, which would otherwise
    // come in the middle of a later move.
    tasks_.stop("CallNextPlayerMove");
    // On the dummy's own screen neither row nor column was opened, so there is nothing to remove.
    if (seat == playerEs(deal()) && ownRole() != Role::Dummy) openHand_.removeCard(card);
}

/// It would cover the column.
bool GameLogicEsliManager::fadesTrickOf(Seat winner) const {
    return winner == playerEs(deal()) && ownRole() == Role::Defender;
}

// The viewer sits at the bottom and his partner at the top, so a dummy opposite makes this client
// the declarer.
GameLogicEsliManager::Role GameLogicEsliManager::ownRole() const {
    switch (dummySlot()) {
        case Slot::Top: return Role::Declarer;
        case Slot::Bottom: return Role::Dummy;
        default: return Role::Defender;
    }
}

const Hand& GameLogicEsliManager::dummyHand() const {
    return deal().playerCards[playerEs(deal())];
}

Slot GameLogicEsliManager::dummySlot() const {
    return slotOf(playerEs(deal()));
}

bool GameLogicEsliManager::isDummysTurn() const {
    return deal().mover() == playerEs(deal());
}

void GameLogicEsliManager::openColumn() {
    openHand_.openColumn(dummySlot(), dummyHand());
}

}  // namespace vantorra
