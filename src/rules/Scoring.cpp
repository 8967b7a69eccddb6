/*
 * Turns trick counts into scores and stakes into payouts; prizes stay in 64 bits so that a caller
 * can split them between tied seats before narrowing.
 */
#include "rules/Scoring.h"

#include <climits>
#include <cmath>

namespace vantorra {
namespace {

constexpr std::int64_t winnersStakes = 3;
constexpr std::int64_t refundedStakes = 3;

}  // namespace

int clampToInt(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, INT_MIN, INT_MAX));
}

int truncateToInt(float amount) {
    // NaN is caught first, because the clamp would let it through to an undefined conversion. The
    // clamp works in double, which holds INT_MAX exactly, where float rounds it up.
    return std::isnan(amount) ? 0 : static_cast<int>(std::clamp<double>(amount, INT_MIN, INT_MAX));
}

int scaleStake(int stake, float factor) {
    return truncateToInt(static_cast<float>(stake) * factor);
}

PerSeat<int> scoreContract(const Deal& deal) {
    PerSeat<int> scores;
    for (const Seat seat : seats(deal.size.seatCount)) {
        const int tricks = deal.playersTempPoints[seat];
        const int needed = deal.isOnDeclarersSide(seat) ? deal.contract() : 1;
        scores[seat] = tricks >= needed ? tricks : -deal.contract();
    }
    return scores;
}

Prizes prizesOfFour(int stake) {
    return {.first = winnersStakes * stake, .second = stake};
}

int refundOfFour(int stake) {
    return clampToInt(refundedStakes * stake);
}

int xpPerPoint(int total) {
    return std::max(total, 1);
}

int xpPerTenPoints(int total) {
    // A total of 57 gives 5, and 9 gives 0, which is raised to 1.
    return xpPerPoint(total / 10);
}

}  // namespace vantorra
