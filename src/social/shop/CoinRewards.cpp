/*
 * Builds the two signs that bought coins have come, and plays them on request: a notice with a
 * confirm button, and a "+N" that slides down from the balance. Both are made once, in the
 * constructor, and reused, so a call only fills in new text. The two calls do not depend on each
 * other; InAppPurchaseManager makes both after a booking.
 */
#include "social/shop/CoinRewards.h"

#include "account/text/SceneKeys.h"
#include "account/ui/Buttons.h"
#include "account/ui/Dialog.h"
#include "account/ui/Ui.h"
#include "social/shop/Treasure.h"

namespace vantorra {
namespace {

constexpr Seconds flyTime = 1500ms;
/// From the top right corner: on the lobby's balance, and below it.
constexpr Vec2 flyFrom{-238, 65};
constexpr Vec2 flyTo{-238, 230};
constexpr BoxStyle flyInBox{.fill = theme::bar, .radius = fullyRound, .border = theme::gold, .borderWidth = 2};

}  // namespace

CoinRewards::CoinRewards(Ui& ui)
    : ui_(ui),
      notice_(ui.add<Dialog>(
          Layer::Dialogs, "InAppPurchaseCompletedPanel",
          DialogLook{.title = "shop.congratulations", .size = {theme::dialogWidth, 720}, .hasCloseButton = false})),
      flyIn_(ui.layer(Layer::Alerts).add<Box>("CoinFlyIn", {flyFrom, {300, 64}, Anchor::TopRight}, flyInBox)),
      flyInText_(flyIn_.add<Text>("earnedGoldFromScratchWheelText", fillParent(10), "", theme::titleText)),
      tweens_(ui.engine) {
    Node& content = notice_.content();
    content.add<Treasure>("Treasure", {{0, 265}, {320, 320}, Anchor::Top}, "shop/pack-4");
    noticeText_ = &content.add<Label>("inAppPurchaseCompleteText", {{0, 495}, {theme::rowWidth, 130}, Anchor::Top}, ui,
                                      Caption(), theme::wrapped(theme::sized(theme::valueText, 32)));
    content.add<TextButton>("Confirm", {{0, -86}, {400, theme::rowHeight}, Anchor::Bottom}, ui, ButtonKind::Primary,
                            sceneKey::ok, [this] { notice_.SendItDown(); });
    // Transparent until the first flight; the last fade of a flight brings it back to this.
    flyIn_.setAlpha(0);
}

void CoinRewards::showNotice(Caption text) {
    noticeText_->setCaption(std::move(text));
    notice_.open();
}

void CoinRewards::OnInAppPurchaseResult(int coins) {
    flyInText_.setText("+" + ui_.number(coins));
    // The last flight left it at flyTo, so without this the next one would not move.
    flyIn_.setPosition(flyFrom);
    // Fades in while it moves 165 down, from 65 to 230, in 1.5 s, then fades out on the spot in
    // another 1.5 s.
    tweens_.restart("fly")
        .append(fadeTo(flyIn_, 1, flyTime))
        .join(moveTo(flyIn_, flyTo, flyTime))
        .append(fadeTo(flyIn_, 0, flyTime));
}

}  // namespace vantorra
