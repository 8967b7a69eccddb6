#pragma once

#include <functional>

#include "rules/Scoring.h"
#include "table/GameState.h"
#include "table/TableServices.h"

namespace vantorra {

class Seating;
struct TableObserver;
struct VariantRules;

/// The coins of a match: the stake at its start and the prizes at its end. Each client books only its own player's.
class Settlement {
public:
    /// `keepGame` puts the running game on the device, beside the remembered room.
    Settlement(const TableServices& services, const TableObserver& observer, const GameState& game,
               const Seating& seating, std::function<void()> keepGame);

    bool canPayStake() const;
    /// Lowers the coins shown at the players' seats when a match starts.
    void showStakesTaken();
    /// A player alone among bots plays for less, and is told so at every match, whatever the stake was before. It is
    /// settled before a match starts, and again when the stake is paid, for whoever has been left alone meanwhile.
    void checkIfAllPlayersAreBot();
    /// Pays the stake. From here on the player can come back to the match: the room and the game are on the device's
    /// disk before the backend hears of the stake, so a crash cannot leave the stake paid and the match forgotten.
    void DecreasePlayerCoin();
    /// The match goes on after a crash that came before the backend answered the stake, which may or may not have
    /// reached it. It is sent again, and booked once.
    void payOwedStake();
    /// A rejoiner plays on for what he paid, even if the one who was left alone meanwhile has lowered the room's stake.
    void recallStake();
    /// A high contract is shown as if it cost the declarer another stake. No coins move.
    void showHighContract();
    /// Pays the prize, saves the result and shows it.
    void settleMatch(const VariantRules& rules, const PerSeat<int>& lastDealScores);

private:
    int stake() const;
    int seatCoins(Seat seat) const;
    void UpdateLabels(const PerSeat<Award>& awards);
    void showResult(const PerSeat<Award>& awards, int lastDealScore);

    const Log& log_;
    RoomClient& rooms_;
    AccountDataScript& account_;
    FireBaseManager& firebase_;
    UIManagerIhaleliIhalesizEsli& ui_;
    const TableObserver& observer_;
    const GameState& game_;
    const Seating& seating_;
    std::function<void()> keepGame_;
    /// From the match's start to the payment of its stake.
    bool isLoneStakeShown_ = false;
};

}  // namespace vantorra
