/*
 * Builds the shop, offer, ads and support form, and passes events between them. Purchases report
 * through hooks, a change in the ads renews the shop button, and the login and lobby calls are
 * handed on to the parts concerned.
 */
#include "social/Commerce.h"

#include "account/AccountDataScript.h"
#include "account/ui/Ui.h"
#include "lobby/view/LobbyScreen.h"
#include "social/ads/VideoBadge.h"
#include "social/shop/OfferViews.h"

namespace vantorra {

// Members are built in the order of their declaration, and several take references to earlier
// ones: `ads` needs `attribution` and `rewards`, `offer` needs `purchases`, and `shop` needs
// `purchases` and `ads`. Reordering them in the class would hand out objects not yet built. The
// callbacks hold `this`, which stays valid because a `Commerce` cannot be copied.
Commerce::Commerce(const CommerceParts& parts)
    : rewards(parts.ui),
      attribution(parts.cloud, parts.firebase, parts.device, parts.log),
      ads(parts.ui, parts.account, {parts.admost, parts.admob}, attribution, rewards, parts.firebase, parts.config,
          parts.device.platform, parts.log),
      houseAds(parts.ui, parts.lobby, parts.cloud, parts.config, parts.device),
      purchases(parts.ui, parts.account, parts.store, parts.preferences, rewards),
      offer(parts.ui, parts.lobby.body(), parts.account.profile, purchases, parts.firebase, parts.clock),
      support(parts.ui, parts.account, parts.cloud, parts.firebase, parts.preferences, parts.clock, parts.device),
      shop(parts.ui.add<ShopPanel>(Layer::Dialogs, "inAppPurchasePanel", parts.account, purchases, ads,
                                   parts.device.platform, [this] { support.CheckLastSendedMessageDate(); })),
      account_(parts.account),
      lobby_(parts.lobby),
      videoBadge_(parts.lobby.shopButton().add<VideoBadge>("VideoBadge", {{34, -44}, {34, 34}}, parts.ui)),
      adsWatch_(ads.changed.subscribe([this] { markShopButtons(); })) {
    connectPurchases();
}

// The hooks let `purchases` reach `offer` and `shop`, which are built after it.
void Commerce::connectPurchases() {
    purchases.hooks.offerCoins = [this] { return offer.offerCoins(); };
    purchases.hooks.onPurchased = [this](const StorePurchase& purchase, const StoreProduct& product) {
        offer.onPurchased();
        ads.trackPurchase(purchase, product);
        attribution.logPurchase(product);
    };
    purchases.hooks.onFailed = [this] {
        // After a failed purchase the player lands in the shop, unless the offer is still open in
        // front of him.
        if (!offer.panel().isOpen()) shop.ShopBtnClick();
    };
}

void Commerce::start() {
    purchases.InitializePurchasing();
    houseAds.CheckForLatestInfo();
}

void Commerce::onLoggedIn() {
    markShopButtons();
    purchases.onLoggedIn();
    attribution.LogAdjustEvent(adjustEvent::login);
}

void Commerce::onLoggedOut() {
    videoBadge_.OpenCloseNotification(false);
    purchases.onLoggedOut();
    offer.close();
    support.ClearEmail();
}

void Commerce::onBackInLobby() {
    shop.SendItDown();
    offer.CalculateDiscountTimer();
    ads.RequestAds();
}

// The badge needs both an active shop and a video that is ready, so it is worked out anew at login
// and at every change of the ads.
void Commerce::markShopButtons() {
    const bool isShopOpen = account_.remote.IS_IN_APP_ACTIVE != 0;
    lobby_.setShopEnabled(isShopOpen);
    videoBadge_.OpenCloseNotification(isShopOpen && ads.isRewardedVideoReady());
}

}  // namespace vantorra
