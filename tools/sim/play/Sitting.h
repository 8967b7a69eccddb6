#pragma once

#include <deque>
#include <map>

#include "sim/World.h"
#include "sim/play/Saboteur.h"

namespace vantorra::sim {

/// The matches of one world. Its players meet at a table, play until all are back in the lobby, have their coins
/// audited, and meet again.
class Sitting {
public:
    Sitting(const PlayOptions& options, const Mode& mode, Tally& tally);

    /// Plays `options.matches` matches, or up to the first breach. Faults that split a table can make it a few more.
    void play(const std::function<void(const Match&)>& onMatchOver);

    const World& world() const { return world_; }

private:
    void logIn();
    void playRound();
    void topUp();
    void gather();
    bool sitDown(Regular& regular, const Player& opener);
    void waitForRest(Seconds limit, bool mayGiveUp = false);
    bool playsOn(const Match* match);
    bool hasBreach() const { return book_.tally.breaches.size() > earlierBreaches_; }
    int matchesLeft() const { return lastMatch_ - book_.tally.matches; }

    const PlayOptions& options_;
    Scorebook book_;
    const std::size_t earlierBreaches_;
    const int lastMatch_;
    World world_;
    std::deque<Regular> regulars_;
    Saboteur saboteur_;
    std::map<const Match*, bool> playsOn_;
};

}  // namespace vantorra::sim
