/*
 * Lays rows of cards along a curve that is worked out once as a list of points. A card's place is
 * an index into that list, and its turn is the slope between neighbouring points. inRow() centres
 * a row on the list, and spacingWithin() narrows the row until its outer cards fit the screen.
 */
#include "table/view/HandArc.h"

#include <array>
#include <cmath>
#include <numbers>

#include "rules/Hand.h"

namespace vantorra {
namespace {

// The number of steps across the screen, not their length.
constexpr int stepSize = 90;
constexpr float heightOfReferanceImg = 218;
constexpr float depth = heightOfReferanceImg * 0.55f;
/// Room left between a row's outer cards and the edges of the screen.
constexpr float edgeMargin = 4;

// A width of 1080 gives steps of 12 and 90 points, from x = -540 to 528. The step is a whole
// number, so other widths can give a few more points, and the width must be at least 90 for it not
// to be 0. The height is `show_startY` at x = 0 and larger by the full depth, 119.9, at the left
// edge.
std::vector<Vec2> CreateElipsLine(int screenWidth, float show_startY) {
    std::vector<Vec2> points;
    const int half = screenWidth / 2;
    for (int x = -half; x < half; x += screenWidth / stepSize) {
        const float share = static_cast<float>(x) / static_cast<float>(half);
        points.push_back({static_cast<float>(x), show_startY + depth - depth * std::sqrt(1 - share * share)});
    }
    return points;
}

/// How far a card of `size`, turned by `degrees` about its middle, reaches to either side of it.
float halfReach(Vec2 size, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return (size.x * std::abs(std::cos(radians)) + size.y * std::abs(std::sin(radians))) / 2;
}

}  // namespace

HandArc::HandArc(int screenWidth, float show_startY)
    : curve_points(CreateElipsLine(screenWidth, show_startY)), halfWidth_(static_cast<float>(screenWidth) / 2) {}

// The slope is taken from the point before, which the first point does not have, so that one is
// returned without a turn.
CardPose HandArc::GetCardPosition(int order) const {
    if (order <= 0) return {curve_points.front()};
    const auto index = static_cast<std::size_t>(order < curve_size() ? order : curve_size() - 2);
    const Vec2 direction = curve_points[index] - curve_points[index - 1];
    return {curve_points[index], std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>};
}

// With 90 points, seven cards at spacing 10 start at 45 - 10 * 6 / 2 = 15 and end at 75, evenly
// about point 45.
CardPose HandArc::inRow(int index, int count, int spacing) const {
    return GetCardPosition(index * spacing + curve_size() / 2 - spacing * (count - 1) / 2);
}

// Counts down, so the first spacing that fits is the widest. It stops at 1 even if the row still
// does not fit.
int HandArc::spacingWithin(int count, int spacing, Vec2 cardSize) const {
    const auto fits = [&](int at) {
        const CardPose first = inRow(0, count, at);
        const CardPose last = inRow(count - 1, count, at);
        return first.at.x - halfReach(cardSize, first.rotation) >= edgeMargin - halfWidth_ &&
               last.at.x + halfReach(cardSize, last.rotation) <= halfWidth_ - edgeMargin;
    };
    while (spacing > 1 && !fits(spacing)) --spacing;
    return spacing;
}

int distanceBetweenCards(int count, int handSize) {
    // By the number of cards in the row, from none to a full one.
    constexpr std::array ofThirteen{14, 14, 14, 14, 14, 14, 12, 10};
    constexpr std::array ofSixteen{14, 14, 14, 14, 14, 12, 11, 10, 9};
    const auto cards = static_cast<std::size_t>(count);
    // at() throws for a row longer than its table: more than 8 cards in the largest hand, more
    // than 7 in others.
    return handSize == maxHandSize ? ofSixteen.at(cards) : ofThirteen.at(cards);
}

}  // namespace vantorra
