#include "account/ui/NotificationPanel.h"

#include "account/ui/Ui.h"
#include "platform/engine/Engine.h"

namespace vantorra {
namespace {

constexpr Seconds slideTime = 750ms;
/// As wide as the screen, but for a margin.
constexpr Vec2 fixedSize{-24, 96};
/// How far beyond its edge the middle of a banner waits, out of sight.
constexpr float hiddenBeyond = 80;
/// Between the banner and the top bar, whose stake, trump and name it leaves in sight, or the bottom of the safe area.
constexpr float edgeGap = 10;

Label& addLook(Node& banner, Ui& ui, const BannerLook& look) {
    BoxStyle frame = theme::dialogBox;
    frame.radius = 26;
    banner.add<Box>("Shadow", {.at = {0, 6}, .size = {24, 24}, .stretch = Stretch::Both}, theme::shadowBox);
    banner.add<Box>("Frame", fillParent(), frame);
    const bool isLineIcon = look.icon.starts_with("icons/");
    banner.add<Image>("Icon", {{54, 0}, {48, 48}, Anchor::Left}, look.icon,
                      ImageStyle{.color = isLineIcon ? theme::gold : theme::white});
    return banner.add<Label>("Message", {.at = {38, 0}, .size = {-124, -12}, .stretch = Stretch::Both}, ui, look.text,
                             theme::wrapped(theme::sized(theme::nameText, 24)));
}

}  // namespace

NotificationPanel::NotificationPanel(NodeSetup setup, Ui& ui, const BannerLook& look)
    : Node(std::move(setup)),
      ui_(ui),
      waitTime(look.waitTime),
      child(add("Content", {{0, -hiddenBeyond}, fixedSize, Anchor::Top, Stretch::Width})),
      label_(addLook(child, ui, look)) {
    setActive(false);
}

void NotificationPanel::show() {
    bringToFront();
    if (isShown()) slideIn();
    setActive(true);
}

void NotificationPanel::show(Caption text) {
    label_.setCaption(std::move(text));
    show();
}

void NotificationPanel::SendItBackToFirstPos() {
    if (!isShown()) return setActive(false);
    tasks_.stopAll();
    tweens_.restart("slide").append(moveTo(child, hiddenPos(), slideTime)).then([this] { setActive(false); });
}

void NotificationPanel::shownChanged(bool isShown) {
    if (isShown) {
        edge_ = ui_.bannerEdge;
        child.setPosition(hiddenPos());
        return slideIn();
    }
    tasks_.stopAll();
    tweens_.killAll();
    child.setPosition(hiddenPos());
}

void NotificationPanel::slideIn() {
    tweens_.restart("slide").append(moveTo(child, restingPos(), slideTime));
    tasks_.restart("wait").after(waitTime, [this] { SendItBackToFirstPos(); });
}

Rect NotificationPanel::restingRect() const {
    const Rect now = child.worldRect();
    const float by = restingPos().y - child.position().y;
    return {now.left, now.top + by, now.right, now.bottom + by};
}

// The content is placed from the top of the screen.
Vec2 NotificationPanel::hiddenPos() const {
    if (edge_ == BannerEdge::Top) return {0, -hiddenBeyond};
    return {0, ui_.engine.canvasSize().y + hiddenBeyond};
}

Vec2 NotificationPanel::restingPos() const {
    const float top = Rect::around({}, ui_.engine.canvasSize()).top;
    if (edge_ == BannerEdge::Top) return {0, ui_.contentArea().top - top + edgeGap + fixedSize.y / 2};
    return {0, ui_.safeArea().bottom - top - edgeGap - fixedSize.y / 2};
}

}  // namespace vantorra
