#pragma once

#include <deque>
#include <map>
#include <vector>

#include "sim/play/Regular.h"
#include "wire/Rooms.h"

namespace vantorra::sim {

class World;

/// Strikes the players of a world with faults, at seeded moments.
class Saboteur {
public:
    Saboteur(World& world, std::deque<Regular>& regulars, const std::set<Fault>& faults, Scorebook& book);

    /// From now on this player may be struck.
    void admit(Regular& regular);
    /// Once a frame.
    void act();
    /// Strikes no more, so that what is under way can end.
    void relent() {
        victims_.clear();
        armedKills_.clear();
    }
    /// Relents, and lifts every fault that still lasts.
    void heal();

private:
    bool strike(Fault fault, Regular& victim);
    /// Kills the process at once, or arms the kill for a step of its next subtraction: the stake's way.
    void restart(Regular& victim, Seconds away);
    void killWhereArmed();
    bool drop(Player& player);
    bool forge(Player& player);
    void failRequests(Player& player);
    bool isSecurelyLed(const wire::Room& room) const;
    Seconds between(float least, float most) { return Seconds(random_.range(least, most)); }

    World& world_;
    std::deque<Regular>& regulars_;
    Scorebook& book_;
    bool hasLatency_;
    std::vector<Fault> strikes_;
    Random random_;
    std::vector<Regular*> victims_;
    Seconds nextStrike_{};
    std::map<std::string, Seconds> offlineUntil_;
    struct ArmedKill {
        Regular* victim;
        /// Which of the counts of `CoinLedger::Progress`, and the value that it is to pass.
        int CoinLedger::Progress::*step;
        int count;
        Seconds away;
    };
    std::vector<ArmedKill> armedKills_;
};

}  // namespace vantorra::sim
