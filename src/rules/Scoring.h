#pragma once

#include "rules/Deal.h"

namespace vantorra {

/// Coins and XP are computed in 64 bits and then held to the range of an int.
int clampToInt(std::int64_t amount);
/// Toward zero, and held to the same range. Not a number gives 0.
int truncateToInt(float amount);
/// `stake` times `factor` in single precision, truncated.
int scaleStake(int stake, float factor);

/// A finished deal with a contract: each seat scores its tricks, or loses the contract when its side was to make it
/// and did not, or was to defend and took nothing.
PerSeat<int> scoreContract(const Deal& deal);

/// What a match with a single winner pays. Several seats in second place share `second`.
struct Prizes {
    std::int64_t first = 0;
    std::int64_t second = 0;
};

/// Three stakes for the winner, one for second place.
Prizes prizesOfFour(int stake);
/// Three stakes.
int refundOfFour(int stake);

/// A match's XP before the bonus for a place: the total, or a tenth of it, and at least 1.
int xpPerPoint(int total);
int xpPerTenPoints(int total);

enum class Placing : std::uint8_t { First, Second, Unplaced };

struct Award {
    Placing place = Placing::Unplaced;
    int prize = 0;
    /// With the bonus for the place.
    int xp = 0;

    friend bool operator==(const Award&, const Award&) = default;
};

}  // namespace vantorra
