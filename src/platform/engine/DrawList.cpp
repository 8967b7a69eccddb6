/*
 * Flattens a node tree into draw items, back to front. rebuild() and rebuildHidden() set the flags
 * and start visit(), which passes transform, colour and clip down the tree, while add() drops
 * items that would not show. The hidden pass walks visible nodes too, but keeps only items of
 * inactive nodes and their descendants.
 */
#include "platform/engine/DrawList.h"

namespace vantorra {
namespace {

/// A line's box in font sizes: room for accents above the capitals and tails below.
constexpr float lineBoxHeight = 1.5f;
/// Clips nothing that a hidden part could bring onto the screen.
constexpr float unclipped = 1e9f;

}  // namespace

void DrawList::rebuild(const Node& root, const Transform& worldToScreen, Vec2 screenSize) {
    items_.clear();
    keepsOnlyHidden_ = isInHidden_ = false;
    visit(root, {.transform = worldToScreen, .clip = {0, 0, screenSize.x, screenSize.y}}, 1);
}

void DrawList::rebuildHidden(const Node& root, const Transform& worldToScreen) {
    items_.clear();
    keepsOnlyHidden_ = true;
    isInHidden_ = false;
    visit(root, {.transform = worldToScreen, .clip = {-unclipped, -unclipped, unclipped, unclipped}}, 1);
    keepsOnlyHidden_ = isInHidden_ = false;
}

void DrawList::visit(const Node& node, const DrawState& parent, float parentAlpha) {
    const bool wasInHidden = isInHidden_;
    if (!node.isActive_) {
        if (!keepsOnlyHidden_) return;
        isInHidden_ = true;
    }
    const Color tint = node.tint_ * node.feedbackTint_;
    // A hidden part is taken as it would show once faded in.
    const float alpha = isInHidden_ ? 1 : parentAlpha * node.alpha_ * tint.alpha();
    Transform local = node.transformIn(parent.size);
    // Zero alpha hides the whole subtree, yet the hidden pass goes on, as an inactive node may lie
    // below. A zero determinant means the node is squashed flat, so both passes leave it.
    if ((alpha == 0 && !keepsOnlyHidden_) || local.determinant() == 0) {
        isInHidden_ = wasInHidden;
        return;
    }
    // Only the axes are scaled, so the node shrinks about its own origin, and its children with
    // it.
    local.xAxis = local.xAxis * node.feedbackScale_;
    local.yAxis = local.yAxis * node.feedbackScale_;

    DrawState state{parent.transform * local, node.sizeIn(parent.size), (parent.color * tint).withAlpha(alpha),
                    parent.clip};
    node.draw(*this, state);
    if (node.clipsChildren_) state.clip = state.clip.intersection(state.transform.bounds(state.size));
    if (!state.clip.isEmpty())
        for (const auto& child : node.children_) visit(*child, state, alpha);
    isInHidden_ = wasInHidden;
}

void DrawList::add(DrawItem item, Color color) {
    DrawState& state = item.state;
    state.color = state.color * color;
    if (keepsOnlyHidden_ && !isInHidden_) return;
    if (state.color.a > 0 && item.fillAmount > 0 && state.size.x > 0 && state.size.y > 0 && state.isOnScreen())
        items_.push_back(item);
}

// The box is centred on `centre`, and a font size of 20 makes it 30 high. add() tests this box
// against the clip.
void DrawList::addLine(const DrawState& state, const Glyphs& line, Vec2 centre, float width, Color color) {
    DrawItem item{state, line};
    item.state.transform.origin = state.transform.apply(centre);
    item.state.size = {width, line.font.size * lineBoxHeight};
    add(item, color);
}

}  // namespace vantorra
