#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace vantorra {

/// The values travel in room properties. Partners play as `YeniEsli`; no table is played as `Esli` or `Duror358`.
enum class GameMode : std::uint8_t { Ihaleli, Ihalesiz, Esli, Gommeli, Duror358, YeniEsli };

inline constexpr std::array<GameMode, 4> playableModes{GameMode::Ihaleli, GameMode::Ihalesiz, GameMode::YeniEsli,
                                                       GameMode::Gommeli};

constexpr int modeCode(GameMode mode) {
    return static_cast<int>(mode);
}

/// Empty for a number that is no game mode.
constexpr std::optional<GameMode> gameModeFromCode(std::int64_t code) {
    if (code < 0 || code > modeCode(GameMode::YeniEsli)) return std::nullopt;
    return static_cast<GameMode>(code);
}

}  // namespace vantorra
