/*
 * Carries a purchase from the player's tap to the thanks for it. BuyConsumable notes the product
 * as awaited and hands it to the store, whose answer comes back through the listener given in
 * InitializePurchasing. A paid purchase goes to paid_, which has the coins booked and then calls
 * ProcessPurchase or onDelayed; a failed one goes to OnPurchaseFailed. The awaited product id is
 * the state they share: empty means that nobody waits, and stopWaiting clears it together with the
 * overlay. Purchases that nobody waits for, such as restored ones, go through paid_ in the same
 * way.
 */
#include "social/shop/InAppPurchaseManager.h"

#include "account/AccountDataScript.h"
#include "account/ui/Effects.h"
#include "account/ui/MessageDialog.h"
#include "account/ui/Ui.h"
#include "platform/device/Preferences.h"
#include "social/shop/CoinRewards.h"

namespace vantorra {
namespace {

constexpr auto purchaseStartedKey = "INAPPBTN";

}  // namespace

// paid_ gets callbacks into this object while packs_ and the awaited id, declared after it, are
// not yet constructed. That works because its constructor only stores them.
InAppPurchaseManager::InAppPurchaseManager(Ui& ui, AccountDataScript& account, StoreBilling& store,
                                           Preferences& preferences, CoinRewards& rewards)
    : ui_(ui),
      account_(account),
      store_(store),
      preferences_(preferences),
      rewards_(rewards),
      busy_(ui.add<BusyOverlay>(Layer::Overlays, "purchaseOverlay")),
      failedPanel_(
          ui.add<MessageDialog>(Layer::Dialogs, "InAppPurchaseFailedPanel",
                                DialogMessage{.text = [&ui] { return ui.text("SATIN ALMA İŞLEMİ İPTAL OLDU") + "."; },
                                              .icon = "icons/shop"})),
      delayedPanel_(ui.add<MessageDialog>(Layer::Dialogs, "purchaseDelayedPanel",
                                          DialogMessage{.text = "shop.delayed", .icon = "icons/clock"})),
      paid_(ui.engine, account, store, preferences,
            {.coinsOf = [this](const std::string& productId) { return coinsOf(productId); },
             .onBooked = [this](const StorePurchase& purchase, int coins) { ProcessPurchase(purchase, coins); },
             .onDelayed = [this](const StorePurchase& purchase) { onDelayed(purchase); }}) {}

void InAppPurchaseManager::InitializePurchasing() {
    // isInit_ is set only when the store answers, so a call before that asks the store again.
    if (isInit_) return;
    std::vector<std::string> productIds(coinPackIds.begin(), coinPackIds.end());
    productIds.emplace_back(inAppPurchaseDiscount);
    const auto onInitialized = [this] {
        isInit_ = true;
        changed.notify();
    };
    store_.initialize(productIds, {.onInitialized = onInitialized,
                                   .onPurchase = [this](const StorePurchase& purchase) { paid_.add(purchase); },
                                   .onPurchaseFailed = [this] { OnPurchaseFailed(); }});
}

bool InAppPurchaseManager::readMarketPacks(const std::string& json) {
    auto packs = InAppPurchasePacks::read(json);
    if (!packs) return false;
    packs_ = std::move(*packs);
    changed.notify();
    return true;
}

void InAppPurchaseManager::BuyConsumable(const std::string& productId) {
    // A product with no known coins is refused before it is paid for, since paid_ would leave such
    // a purchase waiting.
    if (isInAppProcessing() || coinsOf(productId) <= 0) return;
    preferences_.setInt(purchaseStartedKey, 1);
    // Set before the lookup, because OnPurchaseFailed does nothing unless a product is awaited.
    currentSelectedPurchaseItem_ = productId;
    if (!store_.findProduct(productId)) return OnPurchaseFailed();
    busy_.show("shop.processing");
    store_.purchase(productId);
}

bool InAppPurchaseManager::hasEverStartedPurchase() const {
    return preferences_.hasKey(purchaseStartedKey);
}

int InAppPurchaseManager::coinsOf(const std::string& productId) const {
    // The hook must be set by then: calling an empty std::function throws.
    if (productId == inAppPurchaseDiscount) return hooks.offerCoins();
    const InAppPurchasePacksContent* pack = packs_.find(productId);
    return pack ? pack->COIN_FROM_PURCHASE : 0;
}

void InAppPurchaseManager::ProcessPurchase(const StorePurchase& purchase, int coins) {
    // A restored purchase of another product must not end the wait for this one.
    if (purchase.productId == currentSelectedPurchaseItem_) stopWaiting();
    account_.record.SaveCanShowAd();
    account_.record.StoreStatsWeekly(coins);
    if (const StoreProduct* product = store_.findProduct(purchase.productId)) hooks.onPurchased(purchase, *product);

    delayedPanel_.SendItDown();
    rewards_.showNotice(
        [&ui = ui_, coins] { return ui.number(coins) + " " + ui.text("ALTIN ALDIĞINIZ İÇİN TEŞEKKÜRLER!"); });
    ui_.sound.PlayCoinFallSound();
    rewards_.OnInAppPurchaseResult(coins);
}

void InAppPurchaseManager::onDelayed(const StorePurchase& purchase) {
    // paid_ reports a delay after each try that is not confirmed. The id is cleared at the first
    // report, so the retries do not open the panel again.
    if (purchase.productId != currentSelectedPurchaseItem_) return;
    stopWaiting();
    delayedPanel_.open();
}

void InAppPurchaseManager::OnPurchaseFailed() {
    if (!isInAppProcessing()) return;
    stopWaiting();
    hooks.onFailed();
    failedPanel_.open();
}

void InAppPurchaseManager::stopWaiting() {
    currentSelectedPurchaseItem_.clear();
    busy_.hide();
}

}  // namespace vantorra
