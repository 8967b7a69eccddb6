/*
 * Lets a JSON record choose one of two ad networks, loads and shows rewarded videos and
 * interstitials through it, and pays the player for a rewarded video. InitAdProperties() sets
 * network_, and loading and showing go through that pointer, so they do nothing while it is null.
 * The network answers through the listener that start() hands it, which reports to Attribution,
 * pays the coins, asks for the next video and notifies `changed`.
 */
#include "social/ads/AdManager.h"

#include "account/AccountDataScript.h"
#include "account/FireBaseManager.h"
#include "account/ui/Ui.h"
#include "platform/device/Log.h"
#include "platform/services/ClientConfig.h"
#include "platform/services/StoreBilling.h"
#include "social/ads/Attribution.h"
#include "social/shop/CoinRewards.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

constexpr Seconds interstitialDelay = 200ms;
constexpr Seconds coinSoundDelay = 200ms;
constexpr Seconds reloadDelay = 300ms;

// The record holds each id once per platform: the app id comes from "ADMOST_APP_ID_IOS" on iOS,
// and from "ADMOST_APP_ID_ANDROID" on anything else.
AdNetworkConfig admostConfig(const wire::Value& record, Platform platform) {
    const std::string suffix = platform == Platform::Ios ? "_IOS" : "_ANDROID";
    return {.appId = record["ADMOST_APP_ID" + suffix].text(),
            .interstitialId = record["ADMOST_INTERSTITIAL_ID" + suffix].text(),
            .rewardedId = record["ADMOST_REWARDED_ID" + suffix].text()};
}

}  // namespace

AdManager::AdManager(Ui& ui, AccountDataScript& account, AdNetworks networks, Attribution& attribution,
                     CoinRewards& rewards, FireBaseManager& firebase, const ClientConfig& config, Platform platform,
                     const Log& log)
    : ui_(ui),
      account_(account),
      networks_(networks),
      attribution_(attribution),
      rewards_(rewards),
      firebase_(firebase),
      config_(config),
      platform_(platform),
      log_(log),
      tasks_(ui.engine) {
    // The id goes straight to admost and not through network_, so it arrives even while no network
    // is chosen or admob is in use.
    attribution.onAttributionChanged = [this](const std::string& adid) { networks_.admost.setAttributionId(adid); };
}

void AdManager::InitAdProperties(const std::string& json) {
    // Both are reset before the parse, so an unreadable record also ends the use of a network
    // chosen earlier, and purchases are tracked only on the admost path.
    network_ = nullptr;
    tracksPurchases_ = false;
    const auto record = wire::parseJsonObject(json);
    if (!record) return firebase_.setFirebaseCustomEvent("error_init_admost");
    if ((*record)["IS_ADMOST_ACTIVE"] != true) return InitAdmobAdProperties();

    start(networks_.admost, admostConfig(*record, platform_));
    tracksPurchases_ = (*record)["IS_ADMOST_ANDROID_IN_APP_TRACKING"] == true;
    log_.info("ADMOST INITIALIZED...");
}

void AdManager::InitAdmobAdProperties() {
    const ClientConfig::AdUnits& units = config_.adDebugMode ? config_.testAdUnits : config_.adUnits;
    start(networks_.admob, {.appId = platform_ == Platform::Ios ? config_.admobAppIdIos : config_.admobAppIdAndroid,
                            .interstitialId = units.interstitial,
                            .rewardedId = units.rewarded});
    log_.info("ADMOB INITIALIZED...");
}

void AdManager::start(AdNetwork& network, const AdNetworkConfig& config) {
    network_ = &network;
    // network_ is already set here, so a view that hears `changed` and asks isRewardedVideoReady()
    // is answered by this network.
    network.start(config, {.onLoaded = [this](AdKind) { changed.notify(); },
                           .onOpened = [this](AdKind kind) { onOpened(kind); },
                           .onRewarded = [this] { Reward(); },
                           .onClosed = [this](AdKind kind) { onClosed(kind); }});
}

void AdManager::RequestAds() {
    request(AdKind::RewardedVideo);
    const PlayerProfile& profile = account_.profile;
    // The video is requested for everyone. The interstitial needs both the flag and the XP, and a
    // player with exactly MIN_XP_TO_SHOW_AD qualifies.
    if (profile.CAN_SHOW_AD && profile.XP >= account_.remote.MIN_XP_TO_SHOW_AD) request(AdKind::Interstitial);
}

void AdManager::request(AdKind kind) {
    if (network_ && !network_->isLoaded(kind)) network_->load(kind);
}

bool AdManager::isRewardedVideoReady() const {
    return network_ && network_->isLoaded(AdKind::RewardedVideo);
}

void AdManager::ShowRewardedVideo() {
    if (!isRewardedVideoReady()) return;
    network_->show(AdKind::RewardedVideo);
    // Showing can use up the loaded video, as it does in SandboxAdNetwork, so readiness has to be
    // asked for again.
    changed.notify();
}

void AdManager::ShowInterstitalAdmob() {
    tasks_.restart("ShowInterstitial").after(interstitialDelay, [this] {
        // network_ is tested when the task runs, since InitAdProperties() may have cleared it
        // during the delay.
        if (network_) network_->show(AdKind::Interstitial);
    });
}

void AdManager::onOpened(AdKind kind) {
    attribution_.LogAdjustEvent(kind == AdKind::RewardedVideo ? adjustEvent::rewardedStarted
                                                              : adjustEvent::interstitialImpression);
}

void AdManager::onClosed(AdKind kind) {
    // Only the rewarded video is requested again by itself. The next interstitial waits for
    // RequestAds().
    if (kind == AdKind::RewardedVideo) tasks_.after(reloadDelay, [this] { request(AdKind::RewardedVideo); });
}

void AdManager::Reward() {
    // Read once, so that the notice, the saved coins and the reported result agree on one amount.
    const int coins = account_.remote.REWARDED_VIDEO_COIN_BONUS;
    rewards_.showNotice([&ui = ui_, coins] { return std::to_string(coins) + " " + ui.text("ALTIN KAZANDINIZ!"); });
    account_.SaveCoinState(coins, true);
    rewards_.OnInAppPurchaseResult(coins);
    tasks_.after(coinSoundDelay, [this] { ui_.sound.PlayCoinFallSound(); });
    attribution_.LogAdjustEvent(adjustEvent::rewardedComplete);
}

void AdManager::trackPurchase(const StorePurchase& purchase, const StoreProduct& product) {
    // The flag is true only while admost is the chosen network, which is why the call below can
    // name admost directly.
    if (!tracksPurchases_) return;
    log_.info("Sending trackPurchaseForAndroid event...");
    networks_.admost.trackPurchase(purchase.receipt, product.localizedPrice, product.currencyCode);
}

}  // namespace vantorra
