#pragma once

#include <functional>

#include "platform/engine/Graphic.h"
#include "platform/engine/Tweens.h"

namespace vantorra {

/// How a sliding panel moves. The positions are those of its content, from the middle of the panel.
struct PanelMotion {
    Vec2 firstPos{0, 1600};
    Vec2 referancePos;
    Vec2 sendDownPosition{0, 1600};
    Seconds panelAnimationTime = 350ms;
    /// 0 to 255. With 0 there is no backdrop, and what is beside the content can still be tapped.
    float shadowOpenAlpha = 170;
};

/// A panel whose content slides in over a darkening backdrop when it is switched on. It starts switched off.
class PanelAnimator : public Node {
public:
    PanelAnimator(NodeSetup setup, Vec2 contentSize, const PanelMotion& motion = {});

    /// The parent of all that slides.
    Node& content() const { return child; }

    /// Switches the panel on, in front of its siblings. One that is sliding away comes back; an open one stays.
    void open();
    /// Shown, and not sliding away.
    bool isOpen() const { return isShown() && !isLeaving_; }
    /// Slides the content away, deaf to taps, and then switches the panel off.
    void SendItDown() { leaveTo(motion_.sendDownPosition); }
    void SendItBackToFirstPos() { leaveTo(motion_.firstPos); }
    /// Where the content rests while the panel is open; an open panel goes there at once.
    void setRestingPosition(Vec2 position);

protected:
    void shownChanged(bool isShown) override;
    /// After `isOpen` may have changed.
    virtual void openChanged() {}

private:
    void slideIn();
    void leaveTo(Vec2 position);
    void setLeaving(bool isLeaving);

    PanelMotion motion_;
    Box& shadow;
    Node& child;
    Tweens tweens_{*this};
    bool isLeaving_ = false;
};

}  // namespace vantorra
