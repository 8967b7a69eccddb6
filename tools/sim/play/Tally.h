#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantorra::sim {

/// What a run did, and what went wrong in it.
struct Tally {
    int matches = 0;
    int deals = 0;
    std::int64_t moves = 0;

    int faults = 0;
    int rejoins = 0;
    int masterSwitches = 0;
    int resumedAlone = 0;

    int roomErrors = 0;
    int divergences = 0;
    int coinMismatches = 0;
    /// Matches that never ended, or that a player lost through no fault of his own.
    int hangs = 0;
    /// A line for each of those four, and the commands that replay them.
    std::vector<std::string> breaches;

    double simulatedSeconds = 0;
    double wallSeconds = 0;
    std::uint64_t digest = 0;

    void breach(int Tally::*kind, std::string what) {
        ++(this->*kind);
        breaches.push_back(std::move(what));
    }

    /// Adds up the counts, breaches and simulated time of another, such as one world of a run; leaves the wall time
    /// and the digest.
    void add(const Tally& other);
    std::string toJson() const;
};

}  // namespace vantorra::sim
