/*
 * Turns a picture step by step, covers the screen area behind a wait, and removes a node after a
 * delay. Both the turning and the removal run on tasks that belong to the node.
 */
#include "account/ui/Effects.h"

#include <cmath>

namespace vantorra {
namespace {

constexpr Seconds firstTurn = 10ms;
constexpr Seconds turnPeriod = 50ms;
constexpr float fullTurn = 360;
constexpr float spinnerStep = 18;
constexpr Seconds bombFade = 1s;

}  // namespace

HourGlass::HourGlass(NodeSetup setup, std::string asset, const ImageStyle& style)
    : Image(std::move(setup), std::move(asset), style) {
    schedule();
}

void HourGlass::setEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    schedule();
}

void HourGlass::schedule() {
    // The old task goes first, so a repeated call leaves one at most; it starts again only if both
    // conditions hold.
    tasks_.stop("Animate");
    if (isEnabled_ && isShown()) tasks_.start("Animate").every(firstTurn, turnPeriod, [this] { Animate(); });
}

void HourGlass::Animate() {
    // The remainder keeps the angle below a full turn: at 18 a step, 342 becomes 360 and wraps to
    // 0, so twenty steps make one turn.
    setRotation(std::fmod(rotation() + turnSpeed * speedMultiplier, fullTurn));
}

Spinner::Spinner(NodeSetup setup) : HourGlass(std::move(setup), "pictures/spinner", {.color = theme::gold}) {
    turnSpeed = spinnerStep;
    if (size() == Vec2{}) setSize({theme::touchSize, theme::touchSize});
}

BusyOverlay::BusyOverlay(NodeSetup setup, Ui& ui, Caption status)
    : Box(std::move(setup), {.fill = theme::bar}),
      status_(add<Label>("Status", {{0, 90}, {theme::rowWidth, 160}}, ui, std::move(status))) {
    add<Spinner>("Spinner", {{0, -40}, {96, 96}});
    setBlocksInput(true);
    setActive(false);
}

void BusyOverlay::show(Caption status) {
    status_.setCaption(std::move(status));
    setActive(true);
}

Bomb::Bomb(NodeSetup setup, Seconds destroyTime) : Node(std::move(setup)) {
    // Destruction waits for the end of the fade: with 3 s given, the node goes after about 4 s.
    tasks_.after(destroyTime, [this] { tweens_.play(fadeTo(*this, 0, bombFade)).then([this] { destroy(); }); });
}

}  // namespace vantorra
