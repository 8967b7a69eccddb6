#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/CardSet.h"
#include "rules/Seat.h"

namespace vantorra::sim {

/// One match in one room, as the clients at it have reported it. A game resumed alone is a match of its own.
struct Match {
    std::string room;
    /// The hands of its first deal, which tell it from the room's other matches.
    PerSeat<CardSet> firstHands;
    bool isResumedAlone = false;

    /// By moment of the match: what the first client to get there saw, and who that was.
    struct Sighting {
        std::string state;
        std::string witness;
        /// What the others' views are held against: equal exactly where their states would be.
        std::string key;
    };
    std::map<std::string, Sighting> sightings;

    std::optional<int> stake;
    /// The deal records, as they were uploaded.
    std::vector<std::string> records;
    std::optional<PerSeat<int>> totals;
    /// What each human was shown and saved.
    PerSeat<std::optional<int>> prizes;
    PerSeat<std::optional<int>> xp;
};

}  // namespace vantorra::sim
