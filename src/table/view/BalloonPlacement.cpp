#include "table/view/BalloonPlacement.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vantorra {
namespace {

constexpr Vec2 up{0, -1};
constexpr Vec2 down{0, 1};
constexpr Vec2 left{-1, 0};
constexpr Vec2 right{1, 0};
/// The middle of the table first: above the own seat, below the top one, above a side seat, where the edge of the
/// screen leaves room; then round the seat.
constexpr PerSlot<std::array<Vec2, 3>> sidesBySlot{{std::array{up, left, right}, std::array{up, down, left},
                                                    std::array{down, right, left}, std::array{up, down, right}}};
/// How far from the ends of a side the tail leaves the body, clear of its rounded corners, and meets the seat.
constexpr float balloonTailInset = 40;
/// Between the body's tries along a side, from the middle outwards.
constexpr float shiftStep = 12;
/// Between a body and what it keeps clear of.
constexpr float gap = 4;

Rect grown(const Rect& rect, float by) {
    return {rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

bool isInside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

/// On the seat's side that faces `outwards`: in line with the picture, moved `offset` along the side.
Vec2 tipOn(const Rect& seat, Vec2 picture, Vec2 outwards, float offset) {
    if (outwards.y < 0) return {picture.x + offset, seat.top};
    if (outwards.y > 0) return {picture.x + offset, seat.bottom};
    if (outwards.x < 0) return {seat.left, picture.y + offset};
    return {seat.right, picture.y + offset};
}

/// 0, then -step, step, -2 step ... as far as `most` either way.
std::vector<float> outwardsFromZero(float most) {
    std::vector<float> values{0};
    for (float value = shiftStep; value <= most; value += shiftStep) {
        values.push_back(-value);
        values.push_back(value);
    }
    return values;
}

}  // namespace

Rect balloonBody(const BalloonAim& aim, Vec2 bodySize, float tailLength) {
    const Vec2 along{aim.outwards.y == 0 ? 0.0f : 1.0f, aim.outwards.x == 0 ? 0.0f : 1.0f};
    const Vec2 centre = aim.tip + aim.outwards * (bodySize / 2) + aim.outwards * tailLength + along * aim.shift;
    return Rect::around(centre, bodySize);
}

std::optional<BalloonAim> aimBesideSeat(Slot slot, const Rect& seat, Vec2 picture, Vec2 bodySize, float tailLength,
                                        std::span<const Rect> obstacles, const Rect& room) {
    for (const Vec2 outwards : sidesBySlot[slot]) {
        const bool isAcross = outwards.x == 0;
        // The tail leaves the body clear of its corners, and meets the seat clear of its ends.
        const float span = isAcross ? bodySize.x : bodySize.y;
        const float reach = isAcross ? std::max(picture.x - seat.left, seat.right - picture.x)
                                     : std::max(picture.y - seat.top, seat.bottom - picture.y);
        for (const float offset : outwardsFromZero(std::max(reach - balloonTailInset, 0.0f))) {
            const Vec2 tip = tipOn(seat, picture, outwards, offset);
            const float along = isAcross ? tip.x : tip.y;
            if (along < (isAcross ? seat.left : seat.top) + balloonTailInset / 2 ||
                along > (isAcross ? seat.right : seat.bottom) - balloonTailInset / 2)
                continue;
            const float most = std::max(span / 2 - balloonTailInset, 0.0f);
            // A body that would stand over the edge of the room slides back in, as far as its tail allows.
            const float first = isAcross ? room.left : room.top;
            const float last = isAcross ? room.right : room.bottom;
            const float least = std::max(-most, first + span / 2 + gap - along);
            const float greatest = std::min(most, last - span / 2 - gap - along);
            for (const float step : outwardsFromZero(most)) {
                const float shift = least <= greatest ? std::clamp(step, least, greatest) : step;
                const BalloonAim aim{tip, outwards, shift};
                const Rect body = grown(balloonBody(aim, bodySize, tailLength), gap);
                const bool isClear =
                    std::ranges::none_of(obstacles, [&](const Rect& rect) { return body.overlaps(rect); });
                if (isClear && isInside(body, room)) return aim;
            }
        }
    }
    return std::nullopt;
}

}  // namespace vantorra
