/*
 * Takes a match's coins from stake to prize, on the screen, in the room's properties and in the
 * account. The current stake lives in the account's GAME_START_COIN and is read afresh through
 * stake(), so a method that changes it affects all that run later. A match goes through
 * DecreasePlayerCoin() at its start and settleMatch() at its end, with payOwedStake() and
 * recallStake() for a return in between. Seats without a player are animated and ranked like the
 * others, but have no balance to update.
 */
#include "table/Settlement.h"

#include "account/AccountDataScript.h"
#include "account/FireBaseManager.h"
#include "account/Numbers.h"
#include "platform/device/Log.h"
#include "platform/services/RoomClient.h"
#include "rules/VariantRules.h"
#include "table/SeatProperties.h"
#include "table/Seating.h"
#include "table/TableObserver.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

namespace vantorra {
namespace {

/// What a player alone among bots plays for.
constexpr int loneStake = 100;
constexpr int lowestHighContract = 11;

// The subtraction is done in 64 bits and then clamped, so it cannot overflow. less(0, stake) also
// negates a stake: for the lowest int, whose negation does not fit, it gives the highest.
int less(int coins, int stake) {
    return clampToInt(std::int64_t{coins} - stake);
}

}  // namespace

Settlement::Settlement(const TableServices& services, const TableObserver& observer, const GameState& game,
                       const Seating& seating, std::function<void()> keepGame)
    : log_(services.log),
      rooms_(services.rooms),
      account_(services.account),
      firebase_(services.firebase),
      ui_(services.ui),
      observer_(observer),
      game_(game),
      seating_(seating),
      keepGame_(std::move(keepGame)) {}

// A balance equal to the stake is enough.
bool Settlement::canPayStake() const {
    return account_.profile.BC_COIN >= stake();
}

void Settlement::showStakesTaken() {
    wire::Properties lowered;
    for (const Seat seat : seats(game_.seatCount())) {
        // A seat without a player has no balance, so neither a label nor a property is made for
        // it.
        if (!seating_.playerAt(seat)) continue;
        const int coins = less(seatCoins(seat), stake());
        ui_.seats().showCoins(seating_.slotOf(seat), coins);
        lowered[seatCoinsKey(seat)] = std::to_string(coins);
    }
    if (!rooms_.isMaster()) rooms_.setRoomProperties(lowered);
}

void Settlement::DecreasePlayerCoin() {
    // Once a match: a player alone at its start has been told already.
    if (!isLoneStakeShown_) checkIfAllPlayersAreBot();
    // Cleared so that the next match makes the check and tells the player again.
    isLoneStakeShown_ = false;
    // Has to come after the lone-player check, which may have set the stake to 100. What is shown,
    // remembered and paid from here on must be the same number.
    ui_.seats().showCoins(Slot::Bottom, less(account_.profile.BC_COIN, stake()));
    account_.rememberedRoom.remember(seating_.room().name, stake());
    keepGame_();
    if (stake() > 0) {
        // The key from oweStake() marks this payment as owed, so payOwedStake() can send it again
        // under a key after a restart.
        account_.payStake(stake(), account_.rememberedRoom.oweStake());
    } else {
        account_.SaveCoinState(less(0, stake()), true);
    }
    for (const Seat seat : seats(game_.seatCount())) {
        ui_.seats().PlayDecreaseCoinAnimation(seating_.slotOf(seat), stake());
    }
    observer_.stakePaid(stake());
}

void Settlement::payOwedStake() {
    const auto key = account_.rememberedRoom.owedStake();
    const auto paid = account_.rememberedRoom.stake();
    // Uses the remembered amount, not stake(), which may have changed since. Without both a key
    // and an amount nothing is sent.
    if (key && paid) account_.payStake(*paid, *key);
}

void Settlement::recallStake() {
    // Later calls of stake() see the remembered value. If none is remembered, the present stake
    // stays.
    account_.remote.GAME_START_COIN = account_.rememberedRoom.stake().value_or(stake());
    ui_.topBar().showStake(stake());
}

void Settlement::showHighContract() {
    // A contract of 10 shows nothing, one of 11 does.
    if (game_.deal.contract() < lowestHighContract) return;
    const Seat declarer = game_.deal.declarer();
    ui_.seats().PlayDecreaseCoinAnimation(seating_.slotOf(declarer), stake());
    if (declarer != seating_.ownSeat() && seating_.playerAt(declarer)) {
        // With 900 coins in the room and a stake of 100 the label reads 800, while the room's
        // property stays at 900. The own label is left alone, and so is a seat without a player.
        ui_.seats().showCoins(seating_.slotOf(declarer), less(seatCoins(declarer), stake()));
    }
}

void Settlement::settleMatch(const VariantRules& rules, const PerSeat<int>& lastDealScores) {
    // Once its result is shown, a match that a crash took with it is not to be played again.
    account_.rememberedRoom.forget();
    account_.encrypted.flush();
    if (stake() < 0) {
        // Done before the awards are worked out, so a stake of -200 is settled as 200.
        account_.remote.GAME_START_COIN = less(0, stake());
        firebase_.setFirebaseCustomEvent("error_negativeCoinWon");
    }
    const PerSeat<Award> awards = rules.settleMatch(game_.playersTotalPoints, stake());
    // Requires an own seat; showResult() does too.
    const Seat own = *seating_.ownSeat();
    const auto [place, prize, xp] = awards[own];

    // The labels and the room property add the prize themselves, so both are worked out before
    // SavePlayerState() is given it. With a balance of 900 and a prize of 400, both come to 1300;
    // starting from a balance that held the prize would count it twice.
    UpdateLabels(awards);
    if (place != Placing::Unplaced) {
        // Goes out as a number, while the other coin properties are written as text.
        // describeSeat() reads either.
        rooms_.setRoomProperties({{seatCoinsKey(own), saturatingAdd(account_.profile.BC_COIN, prize)}});
    }
    showResult(awards, lastDealScores[own]);
    account_.SavePlayerState(prize, place == Placing::First, false, xp, prize);

    MatchOutcome outcome{own, stake(), game_.playersTotalPoints, {}, prize, xp};
    // Covers all seats, even those beyond the table's seat count, so the whole prizes array is
    // filled.
    for (const Seat seat : allSeats) outcome.prizes[seat] = awards[seat].prize;
    observer_.matchSettled(outcome);
}

int Settlement::stake() const {
    return account_.remote.GAME_START_COIN;
}

/// The room does not hear of a lone player's stake, so the own seat goes by the balance.
int Settlement::seatCoins(Seat seat) const {
    return seat == seating_.ownSeat() ? account_.profile.BC_COIN : describeSeat(seating_.room(), seat).BC_COIN;
}

void Settlement::checkIfAllPlayersAreBot() {
    if (!seating_.areAllPlayersBot()) return;
    // Set locally as well as in the room, so that stake() gives the new value at once to the
    // caller that goes on to pay it.
    account_.remote.GAME_START_COIN = loneStake;
    rooms_.setRoomProperties({{"C0", loneStake}});
    ui_.topBar().showStake(loneStake);
    ui_.notices().showStakeReduced();
    isLoneStakeShown_ = true;
}

void Settlement::UpdateLabels(const PerSeat<Award>& awards) {
    for (const Seat seat : seats(game_.seatCount())) {
        if (awards[seat].place == Placing::Unplaced) continue;
        log_.info("UPDATE LABELS -> {}   {}", seat.index(), awards[seat].prize);
        log_.info("relative_seat_number -> {}", indexOf(seating_.slotOf(seat)));
        // A bot's award is logged, but it has no coins to show.
        if (!seating_.playerAt(seat)) continue;
        ui_.seats().showCoins(seating_.slotOf(seat), saturatingAdd(seatCoins(seat), awards[seat].prize));
    }
}

void Settlement::showResult(const PerSeat<Award>& awards, int lastDealScore) {
    const Award& own = awards[*seating_.ownSeat()];
    MatchResult result{.isWon = own.place == Placing::First, .earned = own.prize};
    // With a finishNum of 1 the field keeps its default, and the score of the last deal is not
    // passed on to the result screen.
    if (game_.finishNum > 1) result.lastDealScore = lastDealScore;
    for (const Seat seat : seats(game_.seatCount())) {
        result.rows.push_back({.slot = seating_.slotOf(seat),
                               .total = game_.playersTotalPoints[seat],
                               .prize = awards[seat].prize,
                               .isWinner = awards[seat].place == Placing::First});
    }
    ui_.finish().showMatchEnd(result);
}

}  // namespace vantorra
