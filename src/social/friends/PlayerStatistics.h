#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vantorra {

class LocalizationManager;

/// The figures on a player's card. One that is not known is empty, and stays blank there.
struct PlayerStatistics {
    std::optional<int> played;
    std::optional<int> won;
    std::optional<int> level;
    std::optional<int> coins;

    /// In percent; 0 for a player who has not played yet.
    std::optional<float> winRate() const;
};

/// The rows of "loadFriendStats"; nothing if there are too few.
std::optional<PlayerStatistics> readStatistics(const std::vector<std::string>& rows);

/// "2 days ago"; empty for less than a minute.
std::string lastLoginText(std::chrono::milliseconds ago, const LocalizationManager& texts);

}  // namespace vantorra
