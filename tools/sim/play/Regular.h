#pragma once

#include <functional>

#include "platform/device/Random.h"
#include "platform/engine/Time.h"
#include "sim/play/Referee.h"
#include "table/TableStatus.h"

namespace vantorra::sim {

/// A regular at the tables: left to himself, he logs in again when he must, starts the match, makes random legal moves,
/// and at the end plays on or goes back to the lobby. He never looks for a table himself.
class Regular {
public:
    /// `playsOn` says whether those at a match stay for another.
    Regular(Player& player, Scorebook& book, std::function<bool(const Match*)> playsOn);

    /// Once a frame.
    void act();

    /// Logged in and in the lobby, with no match to go back to and no coins on their way.
    bool isAtRest() const;
    /// His game runs, in front of him.
    bool isAtScreen() const;

    // What he can be made to do; each ends by itself, or with `comeToSenses`.
    void switchAway(Seconds time);
    void loseProcess(Seconds time);
    void doze(Seconds time);
    void walkOut();
    void comeToSenses();

    Player& player;
    Referee referee;

private:
    void comeBack();
    void actInLobby();
    bool actAtTable(const TableStatus& status);
    bool tapTowardsLeaving();

    std::function<bool(const Match*)> playsOn_;
    Random random_;
    Seconds nextAct_{};
    Seconds awayUntil_{};
    Seconds dozesUntil_{};
    bool isWalkingOut_ = false;
    bool hasSaidReady_ = false;
};

}  // namespace vantorra::sim
