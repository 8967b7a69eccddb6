#pragma once

#include <optional>
#include <string>

#include "platform/device/Clock.h"
#include "platform/engine/Tasks.h"
#include "social/shop/ShopRecords.h"

namespace vantorra {

class FireBaseManager;
class InAppPurchaseManager;
class NotificationPanel;
class OfferBadge;
class OfferPanel;
class Ui;
struct PlayerProfile;

/// The day's discounted pack: whether there is one, how long it lasts, its badge in the lobby and its panel.
class SpecialOffer {
public:
    SpecialOffer(Ui& ui, Node& lobbyBody, const PlayerProfile& profile, InAppPurchaseManager& purchases,
                 FireBaseManager& firebase, const Clock& clock);

    /// False for a text that is no record of weekdays.
    bool readDays(const std::string& json);
    /// Decides on today's offer at a login. Without a record, the last decision stands.
    void InitializeSpecialOffer(const std::optional<std::string>& json);
    /// Known on days without an offer too: a purchase may be delivered long after it was paid.
    int offerCoins() const { return offerCoins_; }

    /// Opens the panel unasked, if an offer is running and the store is ready.
    void openIfRunning();
    OfferPanel& panel() const { return panel_; }
    /// Closes the panel, if it is open.
    void onPurchased();

    /// Takes the countdown up again from the clock.
    void CalculateDiscountTimer();
    void StopTimerForDiscount() { tasks_.stopAll(); }
    /// Takes the countdown, the badge and the panel away.
    void close();

private:
    /// False when the records make no sense.
    bool decide(const std::string& json);
    void OnDiscountPanelOpened();
    void closePanel();
    void DecreaseTimeAndWriteOnText();
    void WriteDiscountTimer();

    Ui& ui_;
    const PlayerProfile& profile_;
    InAppPurchaseManager& purchases_;
    FireBaseManager& firebase_;
    const Clock& clock_;
    OfferBadge& badge_;
    OfferPanel& panel_;
    NotificationPanel& pricesError_;
    Tasks tasks_;

    std::optional<JsonSpecialOfferDays> days_;
    int offerCoins_ = 1'200'000;
    /// Empty on a day without an offer.
    std::optional<OfferTerms> terms_;
    /// By the backend's clock.
    Time endTime_;
    /// The same moment by this device's clock, which may be wrong; empty unless the offer is running.
    std::optional<Time> deadline_;
    std::chrono::seconds totalRemainingSecondsOffer_{};
};

}  // namespace vantorra
