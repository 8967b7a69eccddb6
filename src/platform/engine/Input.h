#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/Node.h"

namespace vantorra {

/// Hands the pointer and the keyboard to the nodes. Points are in world space.
class Input {
public:
    explicit Input(Engine& engine) : engine_(engine) {}

    void pointerDown(Vec2 point);
    void pointerMove(Vec2 point);
    void pointerUp(Vec2 point);
    /// The pointer is lost: a press ends without a tap, a drag where it is.
    void pointerCancel();
    void tap(Vec2 point);
    void wheel(Vec2 point, float notchesDown);

    /// `Key::Back` goes to `EngineHooks::onBack`, unless the focused node uses it up.
    void pressKey(Key key);
    void typeText(std::string_view utf8);

    /// The topmost shown node that blocks input at `point`: what a tap there would reach.
    Node* hitTest(Vec2 point) const;
    /// A point at which a tap reaches `node` or one of its children, if any part of it lies open.
    std::optional<Vec2> reachablePoint(const Node& node) const;

    /// The node that has the keyboard. It loses it when it is hidden, or the pointer goes down elsewhere.
    Node* focused() const { return focused_.get(); }
    void setFocus(Node* node);

private:
    static Node* hitTest(Node& node, Vec2 pointInParent, Vec2 parentSize);
    void offerDrag(Vec2 point);
    void trackVelocity(Vec2 point);
    void releasePress();

    Engine& engine_;
    Handle<Node> pressed_;
    Handle<Node> dragged_;
    Handle<Node> focused_;
    Vec2 downAt_;
    Vec2 lastPoint_;
    Vec2 velocity_;
    Vec2 sampledPoint_;
    Ticks sampledAt_{};
};

}  // namespace vantorra
