#pragma once

#include "social/ads/AdManager.h"
#include "social/ads/Attribution.h"
#include "social/ads/HouseAds.h"
#include "social/shop/CoinRewards.h"
#include "social/shop/InAppPurchaseManager.h"
#include "social/shop/ShopPanel.h"
#include "social/shop/SpecialOffer.h"
#include "social/support/SupportManager.h"

namespace vantorra {

class VideoBadge;

/// What `Commerce` is built from.
struct CommerceParts {
    Ui& ui;
    AccountDataScript& account;
    FireBaseManager& firebase;
    LobbyScreen& lobby;

    StoreBilling& store;
    AdNetwork& admost;
    AdNetwork& admob;
    CloudClient& cloud;

    const ClientConfig& config;
    const Device& device;
    const Clock& clock;
    Preferences& preferences;
    const Log& log;
};

/// The shop and what is reached from it or pays for the game beside it: the offer, the ads and the support form.
class Commerce {
public:
    explicit Commerce(const CommerceParts& parts);
    Commerce(const Commerce&) = delete;
    Commerce& operator=(const Commerce&) = delete;

    /// Starts the store and asks for the maker's news.
    void start();
    void onLoggedIn();
    void onLoggedOut();
    void onBackInLobby();

    CoinRewards rewards;
    Attribution attribution;
    AdManager ads;
    HouseAds houseAds;
    InAppPurchaseManager purchases;
    SpecialOffer offer;
    SupportManager support;
    ShopPanel& shop;

private:
    void connectPurchases();
    void markShopButtons();

    const AccountDataScript& account_;
    LobbyScreen& lobby_;
    VideoBadge& videoBadge_;
    Subscription adsWatch_;
};

}  // namespace vantorra
