#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/CloudClient.h"
#include "wire/Value.h"

namespace vantorra {

class FireBaseManager;
class Log;
struct Device;
struct StoreProduct;

/// The members of the operator's attribution record that hold the tokens of the events.
namespace adjustEvent {
inline constexpr auto purchase = "ADJUST_PURCHASE_EVENT";
inline constexpr auto login = "ADJUST_LOGIN_EVENT";
inline constexpr auto gameStart = "ADJUST_GAME_START_EVENT";
inline constexpr auto gameFinish = "ADJUST_GAME_FINISH_EVENT";
inline constexpr auto rewardedStarted = "ADJUST_AD_REWARDED_STARTED_EVENT";
inline constexpr auto rewardedComplete = "ADJUST_REWARDED_COMPLETE_EVENT";
inline constexpr auto interstitialImpression = "ADJUST_INTERSTITIAL_IMPRESSION_EVENT";
}  // namespace adjustEvent

/// Reports the player's milestones to the attribution service, once a record has switched it on.
class Attribution {
public:
    Attribution(CloudClient& cloud, FireBaseManager& firebase, const Device& device, const Log& log)
        : cloud_(cloud), firebase_(firebase), device_(device), log_(log) {}

    /// Takes the "ADJUST_PROPERTIES" record. An unreadable one switches the service off.
    void InitAdjust(const std::string& json);

    /// `event` is one of `adjustEvent`.
    void LogAdjustEvent(const char* event, const std::optional<Revenue>& revenue = {});
    void logPurchase(const StoreProduct& product);

    /// The service has named this device.
    std::function<void(const std::string& adid)> onAttributionChanged;

private:
    bool isActive() const { return properties_["IS_ADJUST_ACTIVE"] == true; }

    CloudClient& cloud_;
    FireBaseManager& firebase_;
    const Device& device_;
    const Log& log_;
    wire::Value properties_;
    Lifetime lifetime_;
};

}  // namespace vantorra
