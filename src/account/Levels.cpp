#include "account/Levels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantorra {
namespace {

using LevelTable = std::array<int, MAX_LEVEL + 1>;

LevelTable CalculateLevelXpTarget() {
    LevelTable targets{};
    for (int level = 1; level <= MAX_LEVEL; ++level) targets[level] = getNextLevelXP(level - 1);
    return targets;
}

/// Entry L is the XP at which level L begins.
const LevelTable LevelXP_Target = CalculateLevelXpTarget();

}  // namespace

int getNextLevelXP(int level) {
    // In single precision throughout: other clients compute the same thresholds from a player's XP.
    return static_cast<int>(10.0f * std::pow(static_cast<float>(level), 1.7f));
}

int getLevelFromXP(int xp) {
    const auto firstAbove = std::upper_bound(LevelXP_Target.begin() + 2, LevelXP_Target.end(), xp);
    return static_cast<int>(firstAbove - LevelXP_Target.begin()) - 1;
}

float FindLevelBarVale(int xp) {
    const int level = getLevelFromXP(xp);
    if (level == MAX_LEVEL) return 1.0f;
    const int next = LevelXP_Target[level + 1];
    return 1.0f - static_cast<float>(next - std::max(xp, 0)) / static_cast<float>(next - LevelXP_Target[level]);
}

}  // namespace vantorra
