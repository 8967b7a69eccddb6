#pragma once

#include <functional>

#include "platform/engine/Node.h"
#include "platform/engine/Tasks.h"

namespace vantorra {

/// A clipped window on a longer `content()`, moved by dragging or the wheel, with over-pull and inertia.
class ScrollView : public Node {
public:
    explicit ScrollView(NodeSetup setup, Axis axis = Axis::Vertical);

    /// The parent of what scrolls; as wide as a vertical view, as high as a horizontal one.
    Node& content() const { return content_; }
    /// Places the content's active children one after the other, and makes the content as long as they are.
    void stack(float spacing = 0, float padding = 0);
    /// For children placed by hand, from `Anchor::Top` (`Anchor::Left` in a horizontal view).
    void setContentLength(float length);

    /// Units scrolled from the start; outside 0 to `maxOffset()` while over-pulled.
    float offset() const { return offset_; }
    float maxOffset() const;
    /// Jumps there, or as near as the content allows.
    void scrollTo(float offset);
    /// Jumps just far enough to show a node of the content.
    void reveal(const Node& node);
    /// 1 at the start and 0 at the end. Over-pull adds 0.4 for every 100 units, however long the content is.
    float normalizedPosition() const;
    bool isMoving() const;

    std::function<void()> onScroll;
    /// The pointer let go; the content is still where it was pulled to.
    std::function<void()> onEndDrag;

protected:
    /// Carries on from a drag that ended at `velocity`, in units of offset a second.
    virtual void settle(float velocity);
    void glideTo(float offset);
    float along(Vec2 v) const { return axis_ == Axis::Vertical ? v.y : v.x; }

private:
    bool beginDrag(Axis axis) override;
    void drag(Vec2 movement) override;
    void endDrag(Vec2 unitsPerSecond) override;
    bool wheel(float notchesDown) override;
    void setOffset(float offset);
    void coast(float seconds);
    float clamped(float offset) const;
    Vec2 onAxis(float length) const { return axis_ == Axis::Vertical ? Vec2{0, length} : Vec2{length, 0}; }

    Axis axis_;
    Node& content_;
    Tasks tasks_{*this};
    float offset_ = 0;
    float pulledTo_ = 0;  ///< Where the drag would have the content, were there no resistance at the ends.
    float velocity_ = 0;
    float glideAim_ = 0;
    bool isDragged_ = false;
};

}  // namespace vantorra
