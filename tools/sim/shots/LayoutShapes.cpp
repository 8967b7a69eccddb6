/*
 * Compares rectangles with a small tolerance, and works out where a node's own rectangles land in
 * the world. `openSquare` builds on `meets` to judge each place it tries, while `meetsBox` applies
 * the same tolerance along tilted axes. Nothing here keeps state, so the functions can be called
 * in any order.
 */
#include "sim/shots/LayoutShapes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/Node.h"

namespace vantorra::sim {

// With a slack of 0.5, an inner right edge at 100.4 is held by an outer one at 100, and one at
// 100.6 is not.
bool holds(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left - slack && inner.top >= outer.top - slack && inner.right <= outer.right + slack &&
           inner.bottom <= outer.bottom + slack;
}

bool meets(const Rect& a, const Rect& b) {
    const Rect common = a.intersection(b);
    return common.width() > slack && common.height() > slack;
}

float openSquare(const Rect& rect, const std::vector<Rect>& over) {
    // A square that fits can slide left and then up until an edge of `rect` or of one of `over` stops it, so its
    // left and top are among those edges.
    std::vector<float> lefts{rect.left};
    std::vector<float> tops{rect.top};
    for (const Rect& other : over) {
        lefts.push_back(other.right);
        tops.push_back(other.bottom);
    }
    const auto fits = [&](float side) {
        for (const float left : lefts)
            for (const float top : tops) {
                const Rect square{left, top, left + side, top + side};
                if (left < rect.left || top < rect.top || square.right > rect.right + slack ||
                    square.bottom > rect.bottom + slack)
                    continue;
                if (std::ranges::none_of(over, [&](const Rect& other) { return meets(square, other); })) return true;
            }
        return false;
    };
    // A smaller square fits wherever a larger one does, so the range can be halved: `low` rises on
    // a fit and `high` falls otherwise. If `rect` is wholly covered the result comes to about 0.5,
    // not 0, as a square no wider than the slack meets nothing.
    float low = 0, high = std::min(rect.width(), rect.height());
    if (fits(high)) return high;
    constexpr int steps = 20;
    for (int step = 0; step < steps; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

Rect inWorld(const Node& node, const Rect& local) {
    const Transform transform = node.worldTransform();
    const Vec2 corners[] = {
        {local.left, local.top}, {local.right, local.top}, {local.left, local.bottom}, {local.right, local.bottom}};
    // Starts inside out, so that the first corner replaces all four bounds. Every corner has to be
    // tried: a 10x10 square turned by 45 degrees is about 14.1 wide.
    Rect bounds{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vec2 corner : corners) {
        const Vec2 point = transform.apply(corner);
        bounds = {std::min(bounds.left, point.x), std::min(bounds.top, point.y), std::max(bounds.right, point.x),
                  std::max(bounds.bottom, point.y)};
    }
    return bounds;
}

namespace {

using Corners = std::array<Vec2, 4>;

/// How far the corners reach along `axis`, as the least and the most.
std::pair<float, float> spanAlong(const Corners& corners, Vec2 axis) {
    float least = 1e9f, most = -1e9f;
    for (const Vec2 corner : corners) {
        const float along = corner.x * axis.x + corner.y * axis.y;
        least = std::min(least, along), most = std::max(most, along);
    }
    return {least, most};
}

}  // namespace

bool meetsBox(const Rect& rect, const Node& node) {
    const Transform transform = node.worldTransform();
    const Rect local = Rect::around({}, node.size());
    const Corners turned{transform.apply({local.left, local.top}), transform.apply({local.right, local.top}),
                         transform.apply({local.right, local.bottom}), transform.apply({local.left, local.bottom})};
    const Corners upright{Vec2{rect.left, rect.top}, Vec2{rect.right, rect.top}, Vec2{rect.right, rect.bottom},
                          Vec2{rect.left, rect.bottom}};
    // Two rectangles are apart exactly when one of their four edge directions separates them.
    const auto unit = [](Vec2 v) { return v / std::max(std::hypot(v.x, v.y), 1e-6f); };
    // The node's axes are brought to unit length so that the spans come out in world units,
    // whatever its scale, and can be held against the slack.
    for (const Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}, unit(transform.xAxis), unit(transform.yAxis)}) {
        const auto [turnedLeast, turnedMost] = spanAlong(turned, axis);
        const auto [uprightLeast, uprightMost] = spanAlong(upright, axis);
        // Spans of 0 to 10 and 9.8 to 20 share only 0.2, which counts as apart, and one such axis
        // settles it.
        if (std::min(turnedMost, uprightMost) - std::max(turnedLeast, uprightLeast) <= slack) return false;
    }
    return true;
}

}  // namespace vantorra::sim
