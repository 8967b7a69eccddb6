#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Geometry.h"
#include "rules/Slot.h"

namespace vantorra {

/// Where a balloon stands: the tip of its tail, the side of the tip on which its body lies, and how far the body is
/// moved along that side, off the middle of the tail.
struct BalloonAim {
    Vec2 tip;
    Vec2 outwards;
    float shift = 0;
};

/// The body's rectangle for `aim`, with the tail's length between it and the tip.
Rect balloonBody(const BalloonAim& aim, Vec2 bodySize, float tailLength);

/// A place for a balloon, how much its body covers of each group of what it keeps clear of (each rectangle by the
/// share of it that is covered, so that all of one thing is 1), and whether it keeps a gap from all of them.
struct BalloonPlace {
    BalloonAim aim;
    std::vector<float> covered;
    bool isClear = false;
};

/// The place beside a seat, on the sides that suit its slot, where a body of `bodySize` inside `room` covers the least
/// of the first of `groups`, and among those the least of the next, and so on; of equals, the first in the order of
/// preference. The first clear place, wherever there is one. `seat` is all that the seat shows; the
/// tail points at `picture`, and its tip touches the part of the seat that reaches furthest out where it meets the
/// seat. Nothing when no body of that size fits beside the seat in `room`.
std::optional<BalloonPlace> placeBesideSeat(Slot slot, std::span<const Rect> seat, Vec2 picture, Vec2 bodySize,
                                            float tailLength, std::span<const std::vector<Rect>> groups,
                                            const Rect& room);

}  // namespace vantorra
