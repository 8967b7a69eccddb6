#pragma once

#include <functional>
#include <string>

namespace vantorra {

enum class AdKind { Interstitial, RewardedVideo };

struct AdNetworkConfig {
    std::string appId;
    std::string interstitialId;
    std::string rewardedId;
};

struct AdListener {
    std::function<void(AdKind)> onLoaded;
    std::function<void(AdKind)> onOpened;
    /// A rewarded video was watched to its end; comes before `onClosed`.
    std::function<void()> onRewarded;
    std::function<void(AdKind)> onClosed;
};

/// One ad network. It calls its listener on the frame loop, and says nothing of an ad that fails to load.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// Starting again replaces the listener, so that one video is never rewarded twice.
    virtual void start(const AdNetworkConfig& config, AdListener listener) = 0;

    virtual void load(AdKind kind) = 0;
    virtual bool isLoaded(AdKind kind) const = 0;
    /// Uses up the loaded ad; does nothing without one.
    virtual void show(AdKind kind) = 0;

    virtual void setAttributionId(const std::string& id) = 0;
    virtual void trackPurchase(const std::string& receipt, double price, const std::string& currencyCode) = 0;
};

}  // namespace vantorra
