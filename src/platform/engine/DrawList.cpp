#include "platform/engine/DrawList.h"

namespace vantorra {
namespace {

/// A line's box in font sizes: room for accents above the capitals and tails below.
constexpr float lineBoxHeight = 1.5f;

}  // namespace

void DrawList::rebuild(const Node& root, const Transform& worldToScreen, Vec2 screenSize) {
    items_.clear();
    visit(root, {.transform = worldToScreen, .clip = {0, 0, screenSize.x, screenSize.y}}, 1);
}

void DrawList::visit(const Node& node, const DrawState& parent, float parentAlpha) {
    if (!node.isActive_) return;
    const Color tint = node.tint_ * node.feedbackTint_;
    const float alpha = parentAlpha * node.alpha_ * tint.alpha();
    Transform local = node.transformIn(parent.size);
    if (alpha == 0 || local.determinant() == 0) return;
    local.xAxis = local.xAxis * node.feedbackScale_;
    local.yAxis = local.yAxis * node.feedbackScale_;

    DrawState state{parent.transform * local, node.sizeIn(parent.size), (parent.color * tint).withAlpha(alpha),
                    parent.clip};
    node.draw(*this, state);
    if (node.clipsChildren_) state.clip = state.clip.intersection(state.transform.bounds(state.size));
    if (state.clip.isEmpty()) return;
    for (const auto& child : node.children_) visit(*child, state, alpha);
}

void DrawList::add(DrawItem item, Color color) {
    DrawState& state = item.state;
    state.color = state.color * color;
    if (state.color.a > 0 && item.fillAmount > 0 && state.size.x > 0 && state.size.y > 0 && state.isOnScreen())
        items_.push_back(item);
}

void DrawList::addLine(const DrawState& state, const Glyphs& line, Vec2 centre, float width, Color color) {
    DrawItem item{state, line};
    item.state.transform.origin = state.transform.apply(centre);
    item.state.size = {width, line.font.size * lineBoxHeight};
    add(item, color);
}

}  // namespace vantorra
