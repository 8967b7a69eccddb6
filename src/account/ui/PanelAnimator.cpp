#include "account/ui/PanelAnimator.h"

#include "account/ui/Theme.h"

namespace vantorra {
namespace {

/// The backdrop is dark this long before the content arrives.
constexpr Seconds shadowLead = 100ms;
constexpr float opaque = 255;

}  // namespace

PanelAnimator::PanelAnimator(NodeSetup setup, Vec2 contentSize, const PanelMotion& motion)
    : Node(std::move(setup)),
      motion_(motion),
      shadow(add<Box>("Backdrop", fillParent(), BoxStyle{.fill = theme::black})),
      child(add("Content", {motion.firstPos, contentSize})) {
    shadow.setActive(motion.shadowOpenAlpha > 0);
    shadow.setBlocksInput(true);
    shadow.setAlpha(0);
    setActive(false);
}

void PanelAnimator::open() {
    bringToFront();
    if (isLeaving_) slideIn();
    setActive(true);
    openChanged();  // it may have come in front of another that was open
}

void PanelAnimator::shownChanged(bool isShown) {
    if (isShown) return slideIn();
    const bool wasLeaving = isLeaving_;
    tweens_.killAll();
    setLeaving(false);
    shadow.setAlpha(0);
    child.setPosition(motion_.firstPos);
    // Hidden with its screen in mid-slide: it must not come back with that screen.
    if (wasLeaving) setActive(false);
    openChanged();
}

void PanelAnimator::setRestingPosition(Vec2 position) {
    motion_.referancePos = position;
    if (isOpen()) slideIn();
}

void PanelAnimator::slideIn() {
    setLeaving(false);
    tweens_.restart("slide")
        .append(moveTo(child, motion_.referancePos, motion_.panelAnimationTime))
        .join(fadeTo(shadow, motion_.shadowOpenAlpha / opaque, motion_.panelAnimationTime - shadowLead));
}

void PanelAnimator::leaveTo(Vec2 position) {
    if (!isShown()) return setActive(false);
    if (isLeaving_) return;
    setLeaving(true);
    tweens_.restart("slide")
        .append(moveTo(child, position, motion_.panelAnimationTime))
        .join(fadeTo(shadow, 0, motion_.panelAnimationTime))
        .then([this] { setActive(false); });
}

void PanelAnimator::setLeaving(bool isLeaving) {
    isLeaving_ = isLeaving;
    child.setIgnoresInput(isLeaving);
    openChanged();
}

}  // namespace vantorra
