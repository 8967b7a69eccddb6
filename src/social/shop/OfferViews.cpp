/*
 * Shows a discount offer in two sizes: a strip that fades in and out, and a dialog with the prices
 * and the buy button. Both take their fixed content from an OfferTerms and get the remaining time
 * separately, as finished text, through showRemaining. Neither counts the time or decides when the
 * offer ends; that is left to the caller. The labels are empty until the terms are set, so the
 * dialog needs its terms before it is opened.
 */
#include "social/shop/OfferViews.h"

#include "account/text/SceneKeys.h"
#include "account/ui/CoinAmount.h"
#include "account/ui/Ui.h"
#include "social/shop/ShopRecords.h"
#include "social/shop/Treasure.h"

namespace vantorra {
namespace {

constexpr Seconds fadeTime = 1s;
constexpr Seconds pulseTime = 500ms;
constexpr float pulseScale = 1.25f;
constexpr TextStyle rateText{.size = 28, .weight = Weight::ExtraBold};
/// The digits differ in width; a time that starts at a fixed point does not tremble.
constexpr TextStyle countdownText = theme::left(theme::colored(theme::valueText, theme::gold));

// The caption keeps its own copy of the rate, so the terms may go, but only a reference to ui,
// which must outlive it. The text of "shop.percent" must contain a '#', since replace throws
// without one: "%#" with a rate of 30 becomes "%30", followed by the discount text.
Caption rateCaption(const Ui& ui, const OfferTerms& terms) {
    return [&ui, rate = std::to_string(terms.discountRate)] {
        std::string percent = ui.text("shop.percent");
        return percent.replace(percent.find('#'), 1, rate) + " " + ui.text(sceneKey::discount);
    };
}

}  // namespace

OfferBadge::OfferBadge(NodeSetup setup, Ui& ui, std::function<void()> onClick)
    : ClickButton(std::move(setup), ui, std::move(onClick)), ui_(ui) {
    add<Box>("Face", fillParent(), theme::offerBox);
    rate_ =
        &add<Label>("discountRateInLobby", {{204, 0}, {340, 44}, Anchor::Left}, ui, Caption(), theme::left(rateText));
    countdown_ = &add<Text>("Countdown", {{-92, 0}, {150, 44}, Anchor::Right}, "", countdownText);
    // Transparent as well as inactive, so that the first fade-in starts from 0.
    setAlpha(0);
    setActive(false);
}

void OfferBadge::InitDiscountWarning(const OfferTerms& terms) {
    rate_->setCaption(rateCaption(ui_, terms));
    setActive(true);
    setIgnoresInput(false);
    // Opening and closing share the name "fade", so an offer shown again replaces a fade-out still
    // running, whose last step would switch the strip off.
    tweens_.restart("fade").append(fadeTo(*this, 1, fadeTime));
}

void OfferBadge::CloseDiscountWarningPanel() {
    // Clicks stop at once, not only when the fade has ended.
    setIgnoresInput(true);
    // Behind a table there is nobody to see it fade.
    tweens_.restart("fade").append(fadeTo(*this, 0, isShown() ? fadeTime : 0s)).then([this] { setActive(false); });
}

void OfferBadge::AnimateDiscountParent() {
    // Grows to 1.25 and back, in 1 s altogether. Under its own name it can run beside a fade.
    tweens_.restart("pulse").append(scaleTo(*this, pulseScale, pulseTime)).append(scaleTo(*this, 1, pulseTime));
}

OfferPanel::OfferPanel(NodeSetup setup, Ui& ui, std::function<void()> buy)
    : Dialog(std::move(setup), ui, {.title = "shop.offer", .size = {theme::dialogWidth, 930}}), ui_(ui) {
    Node& body = content();
    rate_ = &body.add<Box>("Ribbon", {{0, 156}, {420, 76}, Anchor::Top}, theme::offerBox)
                 .add<Label>("discountRateTextInPanel", fillParent(12), ui, Caption(), theme::sized(rateText, 36));
    body.add<Treasure>("Treasure", {{0, 370}, {330, 330}, Anchor::Top}, "shop/pack-7");
    coins_ = &body.add<CoinAmount>("discountBonusText", {{0, 566}, {theme::rowWidth, 72}, Anchor::Top}, ui);

    oldPrice_ = &body.add<Text>("discountedText", {{-135, 656}, {240, 50}, Anchor::Top}, "",
                                theme::colored(theme::sized(theme::valueText, 32), theme::quiet));
    // A child of the old price, without a size until the text is known.
    strike_ = &oldPrice_->add<Box>("Strike", {}, BoxStyle{.fill = theme::alert, .radius = fullyRound});
    body.add<Image>("Arrow", {{-6, 656}, {32, 32}, Anchor::Top}, "icons/arrow-right",
                    ImageStyle{.color = theme::quiet});
    price_ = &body.add<Text>("discountedPrice", {{140, 656}, {240, 60}, Anchor::Top}, "", theme::sized(rateText, 44));

    body.add<TextButton>("Buy", {{0, -160}, {theme::wideButton.x, 100}, Anchor::Bottom}, ui, ButtonKind::Primary,
                         "shop.buy", std::move(buy));
    body.add<Image>("Clock", {{-76, -58}, {32, 32}, Anchor::Bottom}, "icons/clock", ImageStyle{.color = theme::gold});
    countdown_ = &body.add<Text>("Countdown", {{28, -58}, {150, 44}, Anchor::Bottom}, "", countdownText);
}

void OfferPanel::InitDiscountPanelVariables(const OfferTerms& terms) {
    rate_->setCaption(rateCaption(ui_, terms));
    coins_->setAmount(terms.offerCoins);
    oldPrice_->setText(terms.priceBeforeDiscount());
    strike_->setSize({oldPrice_->textSize().x + 16, 3});
    price_->setText(terms.priceText);
}

}  // namespace vantorra
