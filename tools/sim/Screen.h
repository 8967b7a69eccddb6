#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Geometry.h"

namespace vantorra {
class Engine;
class Node;
class Text;
}  // namespace vantorra

// A scene as a person in front of it finds it.
namespace vantorra::sim {

/// Shown, not transparent, and at least partly on the screen. It may still lie behind a dialog.
bool isInSight(const Node& node);

/// Where a tap reaches the node; nowhere if it is out of sight, covered, or a disabled button.
std::optional<Vec2> tapPoint(const Node& node);

/// Every node of the scene that is shown, in drawing order.
std::vector<Node*> shownNodes(const Engine& engine);
std::vector<const Text*> textsInSight(const Engine& engine);
std::vector<Node*> buttonsInReach(const Engine& engine);

}  // namespace vantorra::sim
