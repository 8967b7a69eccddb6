/*
 * Starts the attribution service from a JSON record and sends it events whose tokens are looked up
 * in the same record. properties_ links the two: InitAdjust() fills it, and isActive() reads it
 * before each event, so an event logged while the service is off is dropped and not kept for
 * later.
 */
#include "social/ads/Attribution.h"

#include "account/FireBaseManager.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/services/StoreBilling.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

/// What reaches the operator of a price. Single precision: the reported figures have always been.
constexpr float revenueShare = 0.57f;

}  // namespace

void Attribution::InitAdjust(const std::string& json) {
    // An unreadable record becomes null and replaces an earlier good one, so later events stop as
    // well.
    properties_ = wire::parseJsonObject(json).value_or(nullptr);
    if (properties_.isNull()) firebase_.setFirebaseCustomEvent("error_init_adjust");
    if (!isActive()) return;

    const auto onStarted = [this](const std::string& adid) {
        log_.info("Attribution changed");
        log_.info("attribution.adid->{}", adid);
        onAttributionChanged(adid);
    };
    cloud_.startAttribution(
        {.appToken = properties_["ADJUST_APP_TOKEN"].text(), .isSandbox = properties_["IS_ADJUST_TEST_MODE"] == true},
        device_.uniqueId, {lifetime_, onStarted});
    log_.info("ADJUST INITIALIZED...");
}

void Attribution::LogAdjustEvent(const char* event, const std::optional<Revenue>& revenue) {
    if (!isActive()) return;
    const auto onSent = [this](const std::string& message) { log_.info("EventSuccessCallback->{}", message); };
    const auto onFailed = [this](const ServiceError& error) {
        log_.info("EventFailureCallback->{}", error.message);
        firebase_.setFirebaseCustomEvent("error_log_adjust_event");
    };
    // `event` is the name of a member of the record; what is sent is the token stored under it.
    cloud_.trackAttributionEvent(properties_[event].text(), revenue, {lifetime_, onSent, onFailed});
}

void Attribution::logPurchase(const StoreProduct& product) {
    // A product priced at 10.00 is reported as about 5.70, in the product's own currency.
    LogAdjustEvent(adjustEvent::purchase,
                   Revenue{product.localizedPrice * static_cast<double>(revenueShare), product.currencyCode});
}

}  // namespace vantorra
