#pragma once

namespace vantorra {

inline constexpr int MAX_LEVEL = 100;

/// The XP at which the level after `level` begins.
int getNextLevelXP(int level);

/// 1 to `MAX_LEVEL`, for any XP.
int getLevelFromXP(int xp);

/// How far `xp` has come from the start of its level towards the next: 0 to 1, and 1 at the highest level.
float FindLevelBarVale(int xp);

/// The coins paid for reaching `level`, once, however many levels were gained at a time.
constexpr int levelUpBonus(int level) {
    return level * 500;
}

}  // namespace vantorra
