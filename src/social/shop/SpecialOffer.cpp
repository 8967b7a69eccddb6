/*
 * Runs the day's offer from login to expiry. InitializeSpecialOffer lets decide turn the record
 * into terms and an end time, converts that end to the device's clock, and starts a countdown that
 * feeds both the badge and the panel. The weekdays have to be read first, since decide fails
 * without them. A set deadline_ means that the offer is running and that terms_ is filled; close
 * ends that state.
 */
#include "social/shop/SpecialOffer.h"

#include "account/FireBaseManager.h"
#include "account/PlayerProfile.h"
#include "account/ui/NotificationPanel.h"
#include "account/ui/Ui.h"
#include "social/shop/InAppPurchaseManager.h"
#include "social/shop/OfferViews.h"

namespace vantorra {
namespace {

/// In UTC, on the date that the player's own calendar shows.
constexpr auto endOfOffer = 21h + 59min;
constexpr float badgeHeight = 84;
constexpr Place badgePlace{{0, theme::offerStripBottom - badgeHeight / 2}, {650, badgeHeight}, Anchor::Top};

}  // namespace

SpecialOffer::SpecialOffer(Ui& ui, Node& lobbyBody, const PlayerProfile& profile, InAppPurchaseManager& purchases,
                           FireBaseManager& firebase, const Clock& clock)
    : ui_(ui),
      profile_(profile),
      purchases_(purchases),
      firebase_(firebase),
      clock_(clock),
      badge_(lobbyBody.add<OfferBadge>("discountWarning", badgePlace, ui, [this] { OnDiscountPanelOpened(); })),
      panel_(ui.add<OfferPanel>(Layer::Dialogs, "discountPanel",
                                [&purchases] { purchases.BuyConsumable(inAppPurchaseDiscount); })),
      pricesError_(
          ui.add<NotificationPanel>(Layer::Banners, "errorWhenLoadingPricesNotification",
                                    BannerLook{.text = "shop.pricesFailed", .icon = "icons/warning", .waitTime = 3s})),
      tasks_(ui.engine) {
    // Dismissing the panel takes the same path as a purchase, so the badge is animated in both
    // cases.
    panel_.onDismiss = [this] { closePanel(); };
}

bool SpecialOffer::readDays(const std::string& json) {
    const auto days = JsonSpecialOfferDays::read(json);
    if (days) days_ = days;
    return days.has_value();
}

// Only the time left is taken from the backend's clock, then added to the device's. If the login
// was at 20:59 and the offer ends at 21:59, one hour is left; a device showing 20:30 gets the
// deadline 21:30, and the countdown is still right.
void SpecialOffer::InitializeSpecialOffer(const std::optional<std::string>& json) {
    if (json && !decide(*json)) firebase_.setFirebaseCustomEvent("error_discountPrice");
    const auto loginTime = parseTime(profile_.LAST_LOGIN_TIME);
    if (!terms_ || !loginTime || endTime_ - *loginTime < 1s) return close();

    deadline_ = clock_.now() + (endTime_ - *loginTime);
    badge_.InitDiscountWarning(*terms_);
    CalculateDiscountTimer();
}

bool SpecialOffer::decide(const std::string& json) {
    // Cleared first, so that a bad record or a day without an offer does not leave the previous
    // terms in force.
    terms_.reset();
    const auto record = JsonSpecialOffer::read(json);
    // Stored before the weekday and sale checks, so the coin count is updated even when no offer
    // runs today.
    if (record && record->coins > 0) offerCoins_ = record->coins;
    if (!record || !days_) return false;

    // Shifting by the UTC offset before rounding gives the player's own date. At UTC+3, 22:30 UTC
    // on Monday is already Tuesday, so Tuesday's flag counts and the offer ends on Tuesday at
    // 21:59 UTC.
    const auto today = std::chrono::floor<std::chrono::days>(clock_.now() + clock_.utcOffset());
    if (!days_->IsSpecialOfferActiveToday(today) || !record->isOnSale()) return true;
    terms_ = OfferTerms::of(*record);
    endTime_ = today + endOfOffer;
    return terms_.has_value();
}

void SpecialOffer::openIfRunning() {
    if (deadline_ && purchases_.IsInitialized()) OnDiscountPanelOpened();
}

// Needs terms_ to be set. Until the store is ready, the panel opens with the operator's price,
// along with an error banner; after that the store's own price replaces it in the copy, and terms_
// stays as it was.
void SpecialOffer::OnDiscountPanelOpened() {
    OfferTerms shown = *terms_;
    if (!purchases_.IsInitialized()) {
        pricesError_.show();
    } else if (const StoreProduct* product = purchases_.findProduct(inAppPurchaseDiscount)) {
        shown.price = product->localizedPrice;
        shown.priceText = product->localizedPriceText;
    } else {
        // The store does not have the product. Without this reset, a later login without a record
        // would start the same offer again.
        terms_.reset();
        return close();
    }
    panel_.InitDiscountPanelVariables(shown);
    panel_.open();
}

void SpecialOffer::onPurchased() {
    if (!panel_.isOpen()) return;
    ui_.sound.PlayButtonClickSound();
    closePanel();
}

void SpecialOffer::closePanel() {
    panel_.SendItDown();
    badge_.AnimateDiscountParent();
}

// Reads the clock afresh, as the ticks only subtract one second each and do not notice time spent
// stopped. Rounding up shows 59.2 seconds as 60. A deadline already past shows zero, and the next
// tick closes the offer.
void SpecialOffer::CalculateDiscountTimer() {
    if (!deadline_) return;
    totalRemainingSecondsOffer_ = std::chrono::ceil<std::chrono::seconds>(*deadline_ - clock_.now());
    WriteDiscountTimer();
    tasks_.restart("DecreaseTimeAndWriteOnText").every(100ms, 1s, [this] { DecreaseTimeAndWriteOnText(); });
}

void SpecialOffer::DecreaseTimeAndWriteOnText() {
    --totalRemainingSecondsOffer_;
    WriteDiscountTimer();
    if (totalRemainingSecondsOffer_ <= 0s) close();
}

void SpecialOffer::WriteDiscountTimer() {
    const std::string time = formatCountdown(totalRemainingSecondsOffer_);
    badge_.showRemaining(time);
    panel_.showRemaining(time);
}

// Leaves terms_ and endTime_ alone, so a later login without a record can resume the offer if time
// is left.
void SpecialOffer::close() {
    deadline_.reset();
    StopTimerForDiscount();
    badge_.CloseDiscountWarningPanel();
    panel_.SendItDown();
}

}  // namespace vantorra
