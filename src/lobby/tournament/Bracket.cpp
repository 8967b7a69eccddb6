/*
 * Describes a knock-out tournament purely by its number of players: where it starts, what its
 * rooms are called, which group a player falls into, and where the groups stand when drawn. Every
 * two groups of a tier feed one group in the next, until a single one is left for the final.
 */
#include "lobby/tournament/Bracket.h"

#include <array>

#include <fmt/core.h>

namespace vantorra {
namespace {

constexpr int largestTournament = 32;
constexpr float groupPitch = 300;
constexpr std::array<float, 4> tierX{0, 150, 300, 600};

struct Round {
    const char* name;
    int rooms;
};

/// Those before the final.
std::vector<Round> earlyRounds(int tournamentPlayerSize) {
    switch (tournamentPlayerSize) {
        case 8: return {{"ROOM", 2}};
        case 16: return {{"ROOM", 4}, {"ROOM-SEMIFINAL", 2}};
        case 32: return {{"ROOM-GROUPS", 8}, {"ROOM-QUARTERFINAL", 4}, {"ROOM-SEMIFINAL", 2}};
        default: return {};
    }
}

}  // namespace

TournamentFormat tournamentFormat(int tournamentPlayerSize) {
    switch (tournamentPlayerSize) {
        case 4: return {StateOfTournament::Final, 1};
        case 8: return {StateOfTournament::SemiFinals, 2};
        case 16: return {StateOfTournament::QuarterFinals, 3};
        case 32: return {StateOfTournament::Groups, 4};
        default: return {};
    }
}

std::vector<std::string> tournamentRoomNames(int tournamentPlayerSize, const std::string& hostId) {
    // The check is needed because earlyRounds returns an empty list both for 4 players, who go
    // straight to the final, and for a size that is not supported.
    if (tournamentFormat(tournamentPlayerSize).totalHands == 0) return {};
    std::vector<std::string> names;
    for (const auto& [name, rooms] : earlyRounds(tournamentPlayerSize))
        for (int room = 1; room <= rooms; ++room)
            names.push_back(fmt::format("{}-TOURNAMENT-{}-{}", hostId, name, room));
    names.push_back(hostId + "-TOURNAMENT-FINAL");
    return names;
}

std::optional<int> groupOfActor(int actor) {
    if (actor > largestTournament) return std::nullopt;
    // Actor numbers count from 1, so 1 to 4 give group 0 and 5 to 8 give group 1. Zero and below
    // are treated as 1. The bound is the largest tournament, so a smaller one can get an index
    // beyond its own groups.
    return (std::max(actor, 1) - 1) / playersInGroup;
}

std::vector<std::vector<Vec2>> bracketTiers(int tournamentPlayerSize) {
    std::vector<float> heights(tournamentPlayerSize / playersInGroup);
    for (std::size_t group = 0; group < heights.size(); ++group)
        heights[group] = static_cast<float>(group) * groupPitch;

    std::vector<std::vector<Vec2>> tiers;
    for (const float x : tierX) {
        if (heights.empty()) break;
        auto& tier = tiers.emplace_back();
        for (const float y : heights) tier.push_back({x, y});
        heights.clear();
        // Each pair's midpoint becomes a height in the next tier. For 16 players 0, 300, 600, 900
        // become 150, 750 and then 450. A single group yields no heights, which ends the outer
        // loop.
        for (std::size_t i = 0; i + 1 < tier.size(); i += 2) heights.push_back((tier[i].y + tier[i + 1].y) / 2);
    }
    return tiers;
}

}  // namespace vantorra
