#pragma once

#include <optional>
#include <span>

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

/// The first place beside a seat, on the sides that suit its slot, where a body of `bodySize` keeps clear of every
/// one of `obstacles` and stays inside `room`. `seat` is all that the seat shows; the tail points at `picture`, and its
/// tip touches the part of the seat that reaches furthest out where it meets the seat.
std::optional<BalloonAim> aimBesideSeat(Slot slot, std::span<const Rect> seat, Vec2 picture, Vec2 bodySize,
                                        float tailLength, std::span<const Rect> obstacles, const Rect& room);

}  // namespace vantorra
