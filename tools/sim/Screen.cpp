/*
 * Finds what in a scene can be seen and tapped, by walking the node tree and filtering the result.
 * One recursive walk gathers the active nodes, and the text and button queries narrow that list
 * with the sight and tap tests. Each call reads the scene afresh, and the pointers handed out are
 * valid only as long as the scene keeps those nodes.
 */
#include "sim/Screen.h"

#include <cmath>

#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"

namespace vantorra::sim {
namespace {

constexpr float faintestAlpha = 0.05f;

// An inactive child is skipped with its whole subtree. The starting node itself is never added, so
// the root is not in the list.
void collectShown(const Node& parent, std::vector<Node*>& nodes) {
    for (std::size_t index = 0; index < parent.childCount(); ++index) {
        Node& child = parent.child(index);
        if (!child.isActive()) continue;
        nodes.push_back(&child);
        collectShown(child, nodes);
    }
}

}  // namespace

bool isInSight(const Node& node) {
    if (!node.isShown() || node.worldAlpha() < faintestAlpha) return false;
    const Vec2 centre = node.worldPosition();
    // Half the canvas plus half the node: on a canvas 750 wide, a node 100 wide is in sight while
    // its centre is less than 425 from the middle. Merely touching the edge does not count.
    const Vec2 reach = (node.engine().canvasSize() + node.worldRect().size()) / 2;
    return std::abs(centre.x) < reach.x && std::abs(centre.y) < reach.y;
}

std::optional<Vec2> tapPoint(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    if ((button && !button->isInteractable()) || !isInSight(node)) return std::nullopt;
    return node.engine().input().reachablePoint(node);
}

std::vector<Node*> shownNodes(const Engine& engine) {
    std::vector<Node*> nodes;
    collectShown(engine.root(), nodes);
    return nodes;
}

std::vector<const Text*> textsInSight(const Engine& engine) {
    std::vector<const Text*> texts;
    for (const Node* node : shownNodes(engine)) {
        const auto* text = dynamic_cast<const Text*>(node);
        if (text && !text->text().empty() && isInSight(*text)) texts.push_back(text);
    }
    return texts;
}

std::vector<Node*> buttonsInReach(const Engine& engine) {
    std::vector<Node*> buttons = shownNodes(engine);
    std::erase_if(buttons, [](const Node* node) { return !dynamic_cast<const Button*>(node) || !tapPoint(*node); });
    return buttons;
}

}  // namespace vantorra::sim
