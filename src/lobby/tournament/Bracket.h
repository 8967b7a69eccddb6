#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

// The shape of a knock-out tournament, which is played in groups of four.

namespace vantorra {

inline constexpr int playersInGroup = 4;

enum class StateOfTournament { Groups, QuarterFinals, SemiFinals, Final };

struct TournamentFormat {
    StateOfTournament stateOfTournament = StateOfTournament::Groups;
    /// The number of rounds.
    int totalHands = 0;
};

/// Where a tournament of 4, 8, 16 or 32 players begins. Any other size has no rounds.
TournamentFormat tournamentFormat(int tournamentPlayerSize);

/// The rooms of all rounds in order, named after the tournament's first player.
std::vector<std::string> tournamentRoomNames(int tournamentPlayerSize, const std::string& hostId);

/// The first-round group of the player with this actor number; empty beyond the largest tournament.
std::optional<int> groupOfActor(int actor);

/// The centres of the groups, tier by tier, from the first group. Each stands between the two that feed it.
std::vector<std::vector<Vec2>> bracketTiers(int tournamentPlayerSize);

}  // namespace vantorra
