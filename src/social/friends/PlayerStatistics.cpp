/*
 * Turns the rows of a statistics answer, and the time since a login, into what a player's card
 * shows, keeping a value that is unknown apart from a real 0.
 */
#include "social/friends/PlayerStatistics.h"

#include <fmt/core.h>

#include "account/Levels.h"
#include "account/Numbers.h"
#include "account/text/LocalizationManager.h"
#include "social/Fields.h"

namespace vantorra {
namespace {

/// A row is a name and a value.
std::optional<int> valueOf(const std::string& row) {
    const Fields fields = splitFields(row);
    return fields.size() < 2 ? std::nullopt : parseInt(fields[1]);
}

}  // namespace

std::optional<float> PlayerStatistics::winRate() const {
    if (!played || !won) return std::nullopt;
    // Cast before dividing, since whole numbers would give 0: 7 won of 20 played gives 35.
    return *played > 0 ? static_cast<float>(*won) / static_cast<float>(*played) * 100 : 0;
}

std::optional<PlayerStatistics> readStatistics(const std::vector<std::string>& rows) {
    if (rows.size() < 4) return std::nullopt;
    // The rows come in the order played, won, XP, coins. One that cannot be read empties only its
    // own figure.
    const auto xp = valueOf(rows[2]);
    return PlayerStatistics{.played = valueOf(rows[0]),
                            .won = valueOf(rows[1]),
                            .level = xp ? std::optional(getLevelFromXP(*xp)) : std::nullopt,
                            .coins = valueOf(rows[3])};
}

std::string lastLoginText(std::chrono::milliseconds ago, const LocalizationManager& texts) {
    const auto word = [&](std::string_view key) { return texts.GetLocalizedText(key); };
    // Each smaller unit is what the larger one leaves over: 90 minutes give 0 days, 1 hour and 30
    // minutes. From one day on only the days are told, so 47 hours read as 1 day.
    const auto days = ago / std::chrono::days(1);
    const auto hours = ago % std::chrono::days(1) / std::chrono::hours(1);
    const auto minutes = ago % std::chrono::hours(1) / std::chrono::minutes(1);
    if (days != 0) return fmt::format("{} {}", days, word("gün önce"));
    if (hours != 0 && minutes != 0)
        return fmt::format("{} {},{}\n{} {}", hours, word("saat"), minutes, word("dakika"), word("önce"));
    if (hours != 0) return fmt::format("{}{} {}", hours, word("saat"), word("önce"));
    if (minutes != 0) return fmt::format("{} {} {}", minutes, word("dakika"), word("önce"));
    return {};
}

}  // namespace vantorra
