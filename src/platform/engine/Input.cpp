/*
 * Turns pointer and key events into presses, taps, drags and focus changes. A pointer going down
 * presses the topmost node that blocks input; a move past the threshold offers the drag from there
 * up through the ancestors, and the first to accept takes over, which rules out a tap. The pressed
 * and dragged handles are cleared before their nodes hear of the end, so a callback that cancels
 * the pointer does not end the gesture twice.
 */
#include "platform/engine/Input.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace vantorra {
namespace {

/// A pointer that stays within this many units of where it went down is tapping.
constexpr float dragThreshold = 16;
/// The pointer's velocity is that of about this last stretch of time.
constexpr Seconds velocityWindow = 60ms;
/// `reachablePoint` tries a grid of this many points each way from the centre.
constexpr int probesEachWay = 10;

}  // namespace

void Input::pointerDown(Vec2 point) {
    pointerCancel();
    Node* hit = hitTest(point);
    if (focused_ && !(hit && hit->isInside(*focused_))) setFocus(nullptr);
    downAt_ = lastPoint_ = sampledPoint_ = point;
    sampledAt_ = engine_.now();
    velocity_ = {};
    if (!hit) return;
    pressed_ = *hit;
    hit->pressChanged(true);
}

void Input::pointerMove(Vec2 point) {
    if (!pressed_ && !dragged_) return;
    trackVelocity(point);
    if (pressed_) offerDrag(point);
    // Until a drag begins, lastPoint_ stays where the pointer went down, so the first step makes
    // up the whole distance: down at x = 0, then moves to 10 and 20, give one step of 20.
    if (dragged_) dragged_->drag(point - std::exchange(lastPoint_, point));
    if (pressed_) pressed_->pressChanged(hitTest(point) == pressed_.get());
}

void Input::pointerUp(Vec2 point) {
    pointerMove(point);
    // If the release destroys the node, this pointer holds until the frame ends, and hitTest no
    // longer finds the detached node, so no tap follows.
    Node* pressed = pressed_.get();
    releasePress();
    if (const auto dragged = std::exchange(dragged_, {}))
        dragged->endDrag(velocity_);
    else if (pressed && hitTest(point) == pressed)
        pressed->tapped(point);
}

void Input::pointerCancel() {
    releasePress();
    if (const auto dragged = std::exchange(dragged_, {})) dragged->endDrag({});
}

void Input::tap(Vec2 point) {
    pointerDown(point);
    pointerUp(point);
}

void Input::releasePress() {
    if (const auto pressed = std::exchange(pressed_, {})) pressed->pressChanged(false);
}

void Input::offerDrag(Vec2 point) {
    const Vec2 moved = point - downAt_;
    if (std::hypot(moved.x, moved.y) < dragThreshold) return;
    const Axis axis = std::abs(moved.x) > std::abs(moved.y) ? Axis::Horizontal : Axis::Vertical;
    for (Node* node = pressed_.get(); node; node = node->parent()) {
        if (!node->beginDrag(axis)) continue;
        dragged_ = *node;
        return releasePress();
    }
}

void Input::trackVelocity(Vec2 point) {
    const Seconds elapsed = engine_.now() - sampledAt_;
    // The engine's time stands still between updates. sampledPoint_ is left alone too, so the next
    // sample covers this move as well.
    if (elapsed == Seconds::zero()) return;
    const Vec2 latest = (point - sampledPoint_) / static_cast<float>(elapsed.count());
    // A sample weighs as much as its share of the window: from rest, 400 units per second over 15
    // ms counts for 15/60 and gives 100, while 60 ms or more replaces the old value.
    velocity_ = velocity_ + (latest - velocity_) * static_cast<float>(std::min(elapsed / velocityWindow, 1.0));
    sampledPoint_ = point;
    sampledAt_ = engine_.now();
}

void Input::wheel(Vec2 point, float notchesDown) {
    Node* node = hitTest(point);
    while (node && !node->wheel(notchesDown)) node = node->parent();
}

void Input::pressKey(Key key) {
    if (focused_ && focused_->keyPressed(key)) return;
    if (key == Key::Back) Node::notify(engine_.hooks.onBack);
}

void Input::typeText(std::string_view utf8) {
    if (focused_) focused_->textTyped(utf8);
}

void Input::setFocus(Node* node) {
    if (node == focused()) return;
    const auto previous = std::exchange(focused_, node ? Handle<Node>(*node) : Handle<Node>());
    if (previous) previous->focusChanged(false);
    // The previous node's callback may have moved the focus on or destroyed this node, which then
    // must not be told.
    if (node && node == focused()) node->focusChanged(true);
}

Node* Input::hitTest(Vec2 point) const {
    Node& root = engine_.root();
    return root.worldRect().contains(point) ? hitTest(root, point, {}) : nullptr;
}

Node* Input::hitTest(Node& node, Vec2 pointInParent, Vec2 parentSize) {
    // A leaf that lets the pointer through can be hit by nothing: most texts and pictures need no geometry.
    if (!node.isActive_ || node.ignoresInput_ || (node.children_.empty() && !node.blocksInput_)) return nullptr;
    const Transform transform = node.transformIn(parentSize);
    // unapply would give the origin, so a node scaled to nothing would seem hit at its centre by
    // any point.
    if (transform.determinant() == 0) return nullptr;
    const Vec2 point = transform.unapply(pointInParent);
    const Vec2 size = node.sizeIn(parentSize);
    const bool isInside = Rect::around({}, size).contains(point);
    if (node.clipsChildren_ && !isInside) return nullptr;
    for (auto child = node.children_.rbegin(); child != node.children_.rend(); ++child)
        if (Node* hit = hitTest(**child, point, size)) return hit;
    return isInside && node.blocksInput_ ? &node : nullptr;
}

std::optional<Vec2> Input::reachablePoint(const Node& node) const {
    if (!node.isShown()) return std::nullopt;
    const Transform transform = node.worldTransform();
    // The furthest probe is 10 of 21 steps out, which keeps it inside the edge: a width of 210 is
    // probed up to 100 from the centre, with the edge at 105.
    const Vec2 spacing = node.size() / (2 * probesEachWay + 1);
    // Outwards from the centre: 0, 1, -1, 2, -2, ...
    const auto stepAt = [](int i) { return static_cast<float>(i % 2 ? (i + 1) / 2 : -i / 2); };
    std::optional<Vec2> onChild;
    for (int row = 0; row <= 2 * probesEachWay; ++row) {
        for (int column = 0; column <= 2 * probesEachWay; ++column) {
            const Vec2 point = transform.apply(Vec2{stepAt(column), stepAt(row)} * spacing);
            const Node* hit = hitTest(point);
            if (!hit || !hit->isInside(node)) continue;
            // For a node that blocks input, a point on the node itself is preferred, and one on a
            // child is kept in reserve.
            if (hit == &node || !node.blocksInput_) return point;
            if (!onChild) onChild = point;
        }
    }
    return onChild;
}

}  // namespace vantorra
