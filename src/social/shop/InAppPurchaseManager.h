#pragma once

#include <functional>
#include <string>

#include "account/ChangeSignal.h"
#include "social/shop/PaidPurchases.h"
#include "social/shop/ShopRecords.h"

namespace vantorra {

class BusyOverlay;
class CoinRewards;
class MessageDialog;
class Ui;

struct PurchaseHooks {
    /// The coins of the offer's pack.
    std::function<int()> offerCoins;
    /// The coins are in the account, and the notice is about to say so.
    std::function<void(const StorePurchase&, const StoreProduct&)> onPurchased;
    /// Nothing was paid, and the notice is about to say so.
    std::function<void()> onFailed;
};

/// Buys the store's products for the player, one at a time, and tells him how it went.
class InAppPurchaseManager {
public:
    InAppPurchaseManager(Ui& ui, AccountDataScript& account, StoreBilling& store, Preferences& preferences,
                         CoinRewards& rewards);

    /// Starts the store, unless it is ready.
    void InitializePurchasing();
    bool IsInitialized() const { return isInit_; }
    /// False, with the packs unchanged, for a text that is no pack record.
    bool readMarketPacks(const std::string& json);
    const InAppPurchasePacks& packs() const { return packs_; }
    const StoreProduct* findProduct(const std::string& productId) const { return store_.findProduct(productId); }

    void BuyConsumable(const std::string& productId);
    void RestorePurchases() { store_.restorePurchases(); }
    bool isInAppProcessing() const { return !currentSelectedPurchaseItem_.empty(); }
    /// On this device, whether or not he went through with it.
    bool hasEverStartedPurchase() const;

    void onLoggedIn() { paid_.creditAll(); }
    void onLoggedOut() { stopWaiting(); }

    PurchaseHooks hooks;
    /// The packs or their prices.
    ChangeSignal changed;

private:
    int coinsOf(const std::string& productId) const;
    void ProcessPurchase(const StorePurchase& purchase, int coins);
    void onDelayed(const StorePurchase& purchase);
    void OnPurchaseFailed();
    void stopWaiting();

    Ui& ui_;
    AccountDataScript& account_;
    StoreBilling& store_;
    Preferences& preferences_;
    CoinRewards& rewards_;
    BusyOverlay& busy_;
    MessageDialog& failedPanel_;
    MessageDialog& delayedPanel_;
    PaidPurchases paid_;
    InAppPurchasePacks packs_;
    /// The product that the player is waiting for, if any.
    std::string currentSelectedPurchaseItem_;
    bool isInit_ = false;
};

}  // namespace vantorra
