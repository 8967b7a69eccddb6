#pragma once

#include <vector>

#include "platform/engine/Geometry.h"

namespace vantorra {
class Node;
}  // namespace vantorra

namespace vantorra::sim {

/// Positions are floats worked out through several transforms: less than this is no overlap and no overhang.
inline constexpr float slack = 0.5f;

bool holds(const Rect& outer, const Rect& inner);
/// Whether the two share more than a sliver.
bool meets(const Rect& a, const Rect& b);
/// The side of the largest upright square in `rect` that none of `over` meets.
float openSquare(const Rect& rect, const std::vector<Rect>& over);
/// The upright bounds of a rectangle of the node's own space.
Rect inWorld(const Node& node, const Rect& local);
/// Whether an upright rectangle shares more than a sliver with the node's box, turned as the node is.
bool meetsBox(const Rect& rect, const Node& node);

}  // namespace vantorra::sim
