#include "table/view/BalloonPlacement.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <vector>

namespace vantorra {
namespace {

constexpr Vec2 up{0, -1};
constexpr Vec2 down{0, 1};
constexpr Vec2 left{-1, 0};
constexpr Vec2 right{1, 0};
/// The middle of the table first: above the own seat, below the top one, above a side seat, where the edge of the
/// screen leaves room; then round the seat. Above the top seat lies the bar, or the open hand, whose cards are buttons
/// and so are covered only where every other side would cover something read. `none` fills the sides a slot lacks.
constexpr Vec2 none{};
constexpr PerSlot<std::array<Vec2, 4>> sidesBySlot{{std::array{up, left, right, none}, std::array{up, down, left, none},
                                                    std::array{down, right, left, up},
                                                    std::array{up, down, right, none}}};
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

Rect spanning(std::span<const Rect> rects) {
    Rect all = rects.front();
    for (const Rect& rect : rects)
        all = {std::min(all.left, rect.left), std::min(all.top, rect.top), std::max(all.right, rect.right),
               std::max(all.bottom, rect.bottom)};
    return all;
}

/// On the seat's side that faces `outwards`: in line with the picture, moved `offset` along the side, on the outer
/// edge of the parts that the tail meets there, so that a badge at one end of the side takes no room from the other.
Vec2 tipOn(std::span<const Rect> parts, Vec2 picture, Vec2 outwards, float offset) {
    const bool isAcross = outwards.x == 0;
    const float along = (isAcross ? picture.x : picture.y) + offset;
    const float reach = balloonTailInset / 2;
    // How far out a part reaches on that side: the further, the greater.
    const auto outer = [&](const Rect& part) {
        if (outwards.y < 0) return -part.top;
        if (outwards.y > 0) return part.bottom;
        if (outwards.x < 0) return -part.left;
        return part.right;
    };
    std::optional<float> furthest;
    for (const Rect& part : parts) {
        const bool isMet = isAcross ? part.left - reach < along && along < part.right + reach
                                    : part.top - reach < along && along < part.bottom + reach;
        if (isMet) furthest = std::max(furthest.value_or(outer(part)), outer(part));
    }
    const float out = furthest.value_or(outer(spanning(parts)));
    if (outwards.y != 0) return {along, outwards.y < 0 ? -out : out};
    return {outwards.x < 0 ? -out : out, along};
}

/// How much of `rects` the body covers, each by the share of it.
float coveredShare(const Rect& body, std::span<const Rect> rects) {
    float covered = 0;
    for (const Rect& rect : rects) {
        const Rect common = body.intersection(rect);
        if (!common.isEmpty() && !rect.isEmpty())
            covered += common.width() * common.height() / (rect.width() * rect.height());
    }
    return covered;
}

/// 0, then -step, step, -2 step ... and at last `most` either way.
std::vector<float> outwardsFromZero(float most) {
    std::vector<float> values{0};
    float value = shiftStep;
    for (; value <= most; value += shiftStep) {
        values.push_back(-value);
        values.push_back(value);
    }
    if (value - shiftStep < most) {
        values.push_back(-most);
        values.push_back(most);
    }
    return values;
}

}  // namespace

Rect balloonBody(const BalloonAim& aim, Vec2 bodySize, float tailLength) {
    const Vec2 along{aim.outwards.y == 0 ? 0.0f : 1.0f, aim.outwards.x == 0 ? 0.0f : 1.0f};
    const Vec2 centre = aim.tip + aim.outwards * (bodySize / 2) + aim.outwards * tailLength + along * aim.shift;
    return Rect::around(centre, bodySize);
}

std::optional<BalloonPlace> placeBesideSeat(Slot slot, std::span<const Rect> parts, Vec2 picture, Vec2 bodySize,
                                            float tailLength, std::span<const std::vector<Rect>> groups,
                                            const Rect& room) {
    const Rect seat = spanning(parts);
    // Only what a body beside the seat can reach is looked at.
    const Rect within = grown(seat, std::max(bodySize.x, bodySize.y) + tailLength + gap);
    std::vector<std::vector<Rect>> near(groups.size());
    for (std::size_t group = 0; group < groups.size(); ++group)
        std::ranges::copy_if(groups[group], std::back_inserter(near[group]),
                             [&](const Rect& rect) { return rect.overlaps(within); });
    std::optional<BalloonPlace> best;
    BalloonPlace tried{.covered = std::vector<float>(groups.size())};
    for (const Vec2 outwards : sidesBySlot[slot]) {
        if (outwards == none) continue;
        const bool isAcross = outwards.x == 0;
        // The tail leaves the body clear of its corners, and meets the seat clear of its ends.
        const float span = isAcross ? bodySize.x : bodySize.y;
        const float reach = isAcross ? std::max(picture.x - seat.left, seat.right - picture.x)
                                     : std::max(picture.y - seat.top, seat.bottom - picture.y);
        for (const float offset : outwardsFromZero(std::max(reach - balloonTailInset, 0.0f))) {
            const Vec2 tip = tipOn(parts, picture, outwards, offset);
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
                tried.aim = {tip, outwards, least <= greatest ? std::clamp(step, least, greatest) : step};
                const Rect body = balloonBody(tried.aim, bodySize, tailLength);
                const Rect kept = grown(body, gap);
                if (!isInside(kept, room)) continue;
                tried.isClear = true;
                for (std::size_t group = 0; group < near.size(); ++group) {
                    tried.covered[group] = coveredShare(body, near[group]);
                    tried.isClear = tried.isClear && std::ranges::none_of(near[group], [&](const Rect& rect) {
                                        return kept.overlaps(rect);
                                    });
                }
                if (tried.isClear) return tried;
                if (!best || std::ranges::lexicographical_compare(tried.covered, best->covered)) best = tried;
            }
        }
    }
    return best;
}

}  // namespace vantorra
