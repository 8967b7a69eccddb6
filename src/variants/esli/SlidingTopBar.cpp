/*
 * Moves the table's top bar out of view and back, together with its stake and a button. Requests
 * are stored in isAway_, depth_ and loweredButtonY_, and animate works out the targets from these,
 * so a request in mid-slide carries on from where the nodes are. reset restores state and nodes
 * without animation, and the constructor ends with it to set the starting state.
 */
#include "variants/esli/SlidingTopBar.h"

#include "account/ui/Buttons.h"
#include "table/view/TableGeometry.h"
#include "table/view/TableTopBar.h"

namespace vantorra {
namespace {

constexpr Seconds slideTime = 500ms;
/// As small as the stake's type allows.
constexpr float awayStakeScale = 0.72f;
constexpr float stakeFromEdge = 84;
constexpr Vec2 buttonFromLineEnd{-52, 78};

}  // namespace

SlidingTopBar::SlidingTopBar(NodeSetup setup, Ui& ui, TableTopBar& bar, const TableGeometry& geometry, float lineY)
    : Node(std::move(setup)),
      bar_(bar),
      stake_(bar.stakePill()),
      topBarFirstPos(bar.position()),
      stakeFirstPos_(stake_.position()),
      // The stake counts from the middle of the bar's lower edge, which is then the top of the screen.
      stakeAwayPos_{geometry.canvas.left + stakeFromEdge, lineY - geometry.canvas.top},
      topBarBtn(add<IconButton>("topBarBtn", {.at = Vec2{geometry.canvas.right, lineY} + buttonFromLineEnd}, ui,
                                IconKind::Round, "icons/chevron-down", [this] { slide(!isAway_); })),
      buttonY_(topBarBtn.position().y) {
    reset();
}

void SlidingTopBar::reset() {
    tweens_.killAll();
    isAway_ = false;
    depth_ = 0;
    loweredButtonY_ = {};
    topBarBtn.setPosition({topBarBtn.position().x, buttonY_});
    bar_.setStyle(theme::barBox);
    bar_.setPosition(topBarFirstPos);
    stake_.setPosition(stakeFirstPos_);
    stake_.setScale(1);
    topBarBtn.setActive(false);
    topBarBtn.setAlpha(0);
}

// Animates even if nothing has changed. While the bar is in its place the depth does not move the
// stake, but is kept for the next slide away.
void SlidingTopBar::lowerLine(float depth, std::optional<float> buttonY) {
    depth_ = depth;
    loweredButtonY_ = buttonY;
    animate();
}

void SlidingTopBar::slide(bool isAway) {
    // Stores the new state and compares the old one with it, so a repeated request does not
    // restart the slide.
    if (std::exchange(isAway_, isAway) == isAway) return;
    animate();
}

void SlidingTopBar::animate() {
    const bool isAway = isAway_;
    bar_.setStyle({.fill = theme::bar});  // the row must not shine through it
    topBarBtn.setActive(true);
    // Restarting under one name replaces a slide still running. The chevron is upright while the
    // bar is away, and turned by 180 while it is in place.
    tweens_.restart("slide")
        .append(moveTo(bar_, isAway ? -topBarFirstPos : topBarFirstPos, slideTime))
        .join(moveTo(stake_, isAway ? stakeAwayPos_ + Vec2{0, depth_} : stakeFirstPos_, slideTime))
        .join(scaleTo(stake_, isAway ? awayStakeScale : 1, slideTime))
        .join(fadeTo(topBarBtn, 1, slideTime))
        .join(rotateTo(topBarBtn.icon(), isAway ? 0 : 180, slideTime))
        .join(moveYTo(topBarBtn, loweredButtonY_.value_or(buttonY_), slideTime));
}

}  // namespace vantorra
