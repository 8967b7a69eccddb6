/*
 * Starts deals and matches by way of StartGame, which the button, the countdown, the ready votes
 * and a change of players all reach. Its guards make it harmless to call too often: it acts only
 * between deals, only on the steward's client and only while no deck is on its way. The deck in
 * cardDesk_ doubles as that last mark, from MasterCreateNewGame until reset or a refusal clears
 * it.
 */
#include "table/Dealer.h"

#include <algorithm>

#include "account/AccountDataScript.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/services/RoomClient.h"
#include "rules/VariantRules.h"
#include "table/PhotonInGameScript.h"
#include "table/SeatProperties.h"
#include "table/Seating.h"
#include "table/Settlement.h"
#include "table/TableChannel.h"
#include "table/TableExit.h"
#include "table/TableHooks.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

namespace vantorra {
namespace {

constexpr int TimerNewGameInSd = 31;
constexpr int TimerNewHandInSd = 6;
constexpr int countdownOver = -1;
constexpr Seconds firstTick = 10ms;
constexpr int company = 2;

/// 0 while searches and random joins may find the room.
constexpr const char* closedKey = "C2";

}  // namespace

Dealer::Dealer(const TableServices& services, const TableHooks& hooks, const Pieces& pieces)
    : rooms_(services.rooms),
      account_(services.account),
      ui_(services.ui),
      random_(services.random),
      log_(services.log),
      hooks_(hooks),
      script_(pieces.script),
      game_(pieces.game),
      seating_(pieces.seating),
      channel_(pieces.channel),
      exit_(pieces.exit),
      settlement_(pieces.settlement),
      tasks_(services.engine) {}

void Dealer::StartGame() {
    hooks_.StopGameStartTimer();
    const bool isDealDue =
        game_.phase == Phase::Waiting || game_.phase == Phase::DealEnd || game_.phase == Phase::MatchEnd;
    if (!isDealDue || isNewGameRequestSent() || !seating_.isSteward()) return;
    // Closes the room to searches and random joins once; later deals find the property set and
    // send nothing.
    if (seating_.room().property(closedKey) == 0) rooms_.setRoomProperties({{closedKey, 1}});
    MasterCreateNewGame();
}

void Dealer::InGameScriptStartNewGame() {
    StartGame();
    account_.events.PlayerGameStartedPlayfabEvent(game_.seatCount());
}

void Dealer::startIfEnoughPlayers() {
    const int players = seating_.room().playerCount();
    // A four-seat table starts at once with four players, but with two or three only when the
    // waiting timer has finished.
    const bool isEnough = players >= game_.seatCount() || (players >= company && hooks_.isNewGameTimerFinished());
    if (!isEnough || !isNewPlayersWaiting() || hooks_.isPrivateRoom()) return;
    ui_.waiting().showStatus(gameStartingText);
    StartGame();
}

void Dealer::resume() {
    if (!seating_.isSteward() || isNewGameRequestSent()) return;
    if (game_.phase == Phase::Waiting) return hooks_.StartNewGameTimerWhenMasterClientSwitch();
    if (game_.phase != Phase::DealEnd && game_.phase != Phase::MatchEnd) return;
    // The countdown has run out here without a deal following, as when the steward left at that
    // moment, so the new steward makes up for it. While count_ is above 0, this client's own tick
    // will still get there.
    if (count_ <= 0) return StartGame();
    // Whoever left may have been the last one without a vote.
    if (game_.phase == Phase::MatchEnd) CheckIfAllPlayersReady();
}

void Dealer::startCountdown() {
    const bool isNewGame = game_.phase == Phase::MatchEnd;
    count_ = isNewGame ? TimerNewGameInSd : TimerNewHandInSd;
    showCountdown();
    // The first tick comes almost at once and the others a second apart. From 6 it takes seven
    // ticks to reach -1, so the next hand is due after about six seconds.
    tasks_.start(isNewGame ? "TimerTickNewGame" : "TimerTickNewHand").every(firstTick, 1s, [this] { tick(); });
}

void Dealer::SetReadyWhenGameFinish() {
    if (game_.phase != Phase::MatchEnd) return;
    // The player must be able to meet the larger of the two amounts: with 500 and 800 he needs
    // 800, or he leaves the table instead of voting.
    const int needed = std::max(account_.remote.GAME_START_COIN, account_.remote.MIN_START_COIN);
    if (account_.profile.BC_COIN < needed) return exit_.leaveForLackOfCoins();
    channel_.send(ReadyVote{*seating_.ownSeat()});
}

void Dealer::onReadyVote(const ReadyVote& vote) {
    // dofadeReady decides only whether the vote is shown; it counts in any case.
    if (vote.dofadeReady) ui_.finish().showReady(seating_.slotOf(vote.seat), true);
    readyPlayers_[vote.seat] = true;
    CheckIfAllPlayersReady();
}

void Dealer::reset() {
    tasks_.stopAll();
    readyPlayers_ = {};
    cardDesk_.reset();
}

void Dealer::onStartRefused(const Deck& deck, const Sender& sender) {
    // Only the refusal of the very deck that is under way counts. A late one for an earlier deck
    // must not clear the mark, or a second deck could be sent for the same deal.
    if (!sender.isLocal || cardDesk_ != deck) return;
    cardDesk_.reset();
    resume();
}

void Dealer::UpdateFirstSeatIds() {
    if (seating_.isSteward()) rooms_.setRoomProperties(seating_.asProperties(firstSeatKey));
}

void Dealer::tick() {
    --count_;
    showCountdown();
    if (count_ > countdownOver) return;
    tasks_.stopAll();
    // The others stop here with count_ at -1, which lets resume deal if one of them becomes
    // steward.
    if (!seating_.isSteward()) return;
    if (game_.phase == Phase::DealEnd) log_.info("start new hand!");
    InGameScriptStartNewGame();
}

void Dealer::showCountdown() {
    if (game_.phase == Phase::MatchEnd) {
        ui_.finish().showMatchCountdown(count_);
    } else {
        ui_.finish().showDealCountdown(count_);
    }
}

void Dealer::CheckIfAllPlayersReady() {
    // Only a seat with a player in it can hold up the start; one without a player needs no vote.
    const auto holdsUp = [this](Seat seat) { return seating_.playerAt(seat) && !readyPlayers_[seat]; };
    if (std::ranges::any_of(seats(game_.seatCount()), holdsUp)) return;
    if (seating_.areAllPlayersBot()) return exit_.onRoomClosedWarning(true);
    tasks_.stopAll();
    // Marks the wait as over on every client that has counted the votes, although StartGame goes
    // on only for the steward. A successor then finds in resume that a start is due.
    count_ = countdownOver;
    showCountdown();
    StartGame();
}

void Dealer::MasterCreateNewGame() {
    // Filled before anything is sent, so that another call of StartGame is already turned away.
    Deck& cardDesk = cardDesk_.emplace(orderedDeck());
    shuffleCards(cardDesk, game_.deal.size, random_);
    if (game_.phase == Phase::DealEnd) {
        const Auction& auction = game_.deal.auction;
        // Sends the number and totals of the deal that has ended; the receivers add 1 to the
        // number themselves.
        return channel_.send(StartNewHand{cardDesk, game_.deal.numOfhand, game_.numOfPlayedGame,
                                          game_.playersTotalPoints, auction.ihaleOrderPlayer, auction.tempMaxIhale,
                                          auction.tempMaxPlayer});
    }
    UpdateFirstSeatIds();
    // Before the match is announced, so that every screen, record and event of it has the stake that is paid.
    settlement_.checkIfAllPlayersAreBot();
    // A new match has no earlier auction to continue from, so the seat before the first speaker is
    // drawn at random.
    const Seat ihaleOrderPlayer(random_.range(0, game_.seatCount()));
    channel_.send(StartNewGame{cardDesk, account_.remote.GAME_START_COIN, ihaleOrderPlayer});
}

}  // namespace vantorra
