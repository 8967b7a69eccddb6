#pragma once

#include <string>

#include "account/ChangeSignal.h"
#include "platform/device/Device.h"
#include "platform/engine/Tasks.h"
#include "platform/services/AdNetwork.h"

namespace vantorra {

class AccountDataScript;
class Attribution;
class CoinRewards;
class FireBaseManager;
class Log;
class Ui;
struct ClientConfig;
struct StoreProduct;
struct StorePurchase;

/// The two networks, of which the operator chooses one.
struct AdNetworks {
    AdNetwork& admost;
    AdNetwork& admob;
};

/// Rewarded videos and interstitials. Until a login has chosen a network, nothing loads and nothing shows.
class AdManager {
public:
    AdManager(Ui& ui, AccountDataScript& account, AdNetworks networks, Attribution& attribution, CoinRewards& rewards,
              FireBaseManager& firebase, const ClientConfig& config, Platform platform, const Log& log);

    /// Takes the "ADMOST_PROPERTIES" record, and starts the network that it chooses. An unreadable one stops the ads.
    void InitAdProperties(const std::string& json);

    /// Loads a rewarded video and, for a player who may be shown one, an interstitial.
    void RequestAds();
    bool isRewardedVideoReady() const;
    void ShowRewardedVideo();
    /// Shows the loaded interstitial, if there is one, a moment from now.
    void ShowInterstitalAdmob();

    /// Tells the network of a purchase, if it has asked to be told.
    void trackPurchase(const StorePurchase& purchase, const StoreProduct& product);

    /// `isRewardedVideoReady()` may have changed.
    ChangeSignal changed;

private:
    void InitAdmobAdProperties();
    void start(AdNetwork& network, const AdNetworkConfig& config);
    void request(AdKind kind);
    void onOpened(AdKind kind);
    void onClosed(AdKind kind);
    void Reward();

    Ui& ui_;
    AccountDataScript& account_;
    AdNetworks networks_;
    Attribution& attribution_;
    CoinRewards& rewards_;
    FireBaseManager& firebase_;
    const ClientConfig& config_;
    Platform platform_;
    const Log& log_;
    Tasks tasks_;
    AdNetwork* network_ = nullptr;
    bool tracksPurchases_ = false;
};

}  // namespace vantorra
