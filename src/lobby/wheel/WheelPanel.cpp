/*
 * Builds the wheel's nodes and shows its stages by switching and fading them. The owner moves it
 * on through showReady(), showStarted() and showResult(), and passes the spin to showSpin(), which
 * turns the disc and sets the pace of the lights. The lights run on a frame task of their own
 * while the panel is shown. The hint and the result share one place, as do the two buttons, so the
 * stages have to switch between them.
 */
#include "lobby/wheel/WheelPanel.h"

#include "account/ui/Buttons.h"
#include "account/ui/CoinAmount.h"
#include "account/ui/Ui.h"
#include "lobby/wheel/WheelSpin.h"

namespace vantorra {
namespace {

constexpr Vec2 panelSize{theme::dialogWidth, 1010};
constexpr Place wheelPlace{{0, 436}, {590, 590}, Anchor::Top};
constexpr Place resultPlace{{0, -204}, {380, 88}, Anchor::Bottom};
constexpr Place buttonPlace{{0, -88}, {440, 90}, Anchor::Bottom};

constexpr Seconds crossFadeTime = 500ms;
constexpr Seconds resultFadeTime = 750ms;
constexpr ButtonFeedback greyWhenUsed{.disabledTint = theme::greyed};

constexpr float restingBeat = 0.2f;
/// Half the way from one light to the next, so that they seem to blink.
constexpr float ringStep = sliceAngle / 2;

/// The disc's picture has dark and light slices in turn.
void addSlice(Node& disc, Ui& ui, std::size_t index) {
    // A slice is turned to its middle: index 0 stands at 18 degrees and index 9 at 342. The label
    // lies 164 units out from the centre and is turned by a quarter to run along the radius.
    Node& slice = disc.add("Slice");
    slice.setRotation((static_cast<float>(index) + 0.5f) * sliceAngle);
    const Color color = index % 2 == 0 ? theme::white : theme::ink;
    slice
        .add<Label>(
            "Coins", {{0, -164}, {150, 52}}, ui, [&ui, index] { return ui.number(wheelPrizes[index]); },
            theme::colored(theme::sized(theme::titleText, 40), color))
        .setRotation(-90);
}

}  // namespace

WheelPanel::WheelPanel(NodeSetup setup, Ui& ui, std::function<void()> onStart, std::function<void()> onCollect)
    : Dialog(std::move(setup), ui, {.title = "wheel.title", .size = panelSize}),
      closeButton_(*content().find("Close")),
      hint_(content().add<Label>("Hint", {resultPlace.at, {theme::rowWidth, 80}, Anchor::Bottom}, ui, "wheel.hint",
                                 theme::colored(theme::sized(theme::bodyText, 26), theme::quiet))),
      startButton_(
          content().add<TextButton>("Spin", buttonPlace, ui, ButtonKind::Primary, "wheel.spin", std::move(onStart))),
      result_(content().add("Result", fillParent())) {
    buildWheel(ui);
    startButton_.setButtonFeedback(greyWhenUsed);
    resultAmount_ =
        &result_.add<Box>("Frame", resultPlace, theme::pillBox).add<CoinAmount>("Prize", {.size = {320, 60}}, ui);
    result_.add<TextButton>("Collect", buttonPlace, ui, ButtonKind::Primary, "wheel.collect", std::move(onCollect));
}

void WheelPanel::buildWheel(Ui& ui) {
    Node& wheel = content().add<Image>("Wheel", wheelPlace, "wheel/rim");
    innerRing_ = &wheel.add<Image>("InnerRing", fillParent(), "wheel/lights");
    disc_ = &wheel.add<Image>("Disc", fillParent(), "wheel/disc");
    for (std::size_t index = 0; index < wheelPrizes.size(); ++index) addSlice(*disc_, ui, index);
    wheel.add<Image>("Hub", {.size = {112, 112}}, "pictures/coin");
    wheel.add<Image>("Pointer", {{0, 16}, {64, 80}, Anchor::Top}, "wheel/pointer");
}

void WheelPanel::showReady() {
    closeButton_.setActive(true);
    // A fade left from showStarted() would switch the close button off at its end, and one from
    // showResult() the start button, so both have to go before the buttons come back.
    fades_.killAll();
    fades_.play(fadeTo(closeButton_, 1, crossFadeTime));
    hint_.setActive(true);
    startButton_.setActive(true);
    startButton_.setInteractable(true);
    result_.setActive(false);
    result_.setAlpha(0);
}

void WheelPanel::showStarted() {
    startButton_.setInteractable(false);
    fades_.killAll();
    fades_.play(fadeTo(closeButton_, 0, crossFadeTime)).then([this] { closeButton_.setActive(false); });
}

// Running fades are left alone: when makeWay() hurries the spin, the close button may still be
// fading out, and it is switched off only at the end of that fade.
void WheelPanel::showResult(int coins) {
    hint_.setActive(false);
    resultAmount_->setAmount(coins);
    result_.setActive(true);
    fades_.play(fadeTo(result_, 1, resultFadeTime)).then([this] { startButton_.setActive(false); });
}

void WheelPanel::showSpin(const WheelSpin& spin) {
    disc_->setRotation(-spin.angle);
    // A faster disc makes shorter beats: at speed 16 one lasts 0.2 / 8 = 0.025 seconds, at speed 2
    // the resting 0.2. A disc at rest takes the other branch, which keeps zero out of the
    // division.
    ringBeat_ = spin.isTurning() ? restingBeat / (spin.rotationspeed / 2) : restingBeat;
}

void WheelPanel::shownChanged(bool isShown) {
    Dialog::shownChanged(isShown);
    tasks_.stopAll();
    if (isShown) tasks_.start().eachFrame([this](float seconds) { animateRing(seconds); });
}

// The ring moves at every second beat, by 18 degrees. Time beyond a beat is dropped, so a long
// frame makes one beat at most.
void WheelPanel::animateRing(float seconds) {
    ringTime_ += seconds;
    if (ringTime_ <= ringBeat_) return;
    ringTime_ = 0;
    doesRingStep_ = !doesRingStep_;
    if (doesRingStep_) innerRing_->setRotation(innerRing_->rotation() + ringStep);
}

}  // namespace vantorra
