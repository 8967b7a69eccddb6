/*
 * Pins the level curve and the fill of the level bar to fixed numbers.
 */
#include <climits>

#include <gtest/gtest.h>

#include "account/Levels.h"

namespace vantorra {
namespace {

TEST(Levels, EachLevelBeginsExactlyAtItsThreshold) {
    // Each row holds the first XP total of a level, so one point less must give the level below:
    // 32 is level 3, 31 is still level 2.
    for (const auto& [level, xp] : {std::pair{2, 10},
                                    {3, 32},
                                    {4, 64},
                                    {5, 105},
                                    {10, 418},
                                    {11, 501},
                                    {20, 1492},
                                    {30, 3062},
                                    {50, 7470},
                                    {51, 7731},
                                    {75, 15055},
                                    {90, 20604},
                                    {99, 24270},
                                    {100, 24693}}) {
        EXPECT_EQ(getLevelFromXP(xp), level);
        EXPECT_EQ(getLevelFromXP(xp - 1), level - 1);
    }
    EXPECT_EQ(getLevelFromXP(INT_MIN), 1);
    EXPECT_EQ(getLevelFromXP(INT_MAX), MAX_LEVEL);
}

TEST(Levels, TheBarShowsTheWayToTheNextLevel) {
    // Level 2 runs from 10 to 32, so 21 is 11 of 22 points along and fills half the bar. At 24693,
    // where level 100 begins, the bar is full.
    for (const auto& [xp, fill] : {std::pair{INT_MIN, 0.0f}, {10, 0.0f}, {21, 0.5f}, {24693, 1.0f}})
        EXPECT_FLOAT_EQ(FindLevelBarVale(xp), fill) << xp;
}

}  // namespace
}  // namespace vantorra
