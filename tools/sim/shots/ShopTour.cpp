/*
 * Photographs the shop, its offers, the ads and the support form. Tours that need special server
 * settings put them into a new world before they launch a player. Panels are closed or confirmed
 * between shots, since the next tap goes to what lies beneath them. The purchase is made twice,
 * once cancelled and once confirmed.
 */
#include "server/BackOffice.h"
#include "sim/Errands.h"
#include "sim/shots/Tours.h"

namespace vantorra::sim {
namespace {

// Keys without a suffix hold the Turkish text, and `_EN`, `_DE` and `_FR` mark the others. The
// whole string goes to the server as one title value, so it has to remain valid JSON.
constexpr auto news = R"({"ENABLED": true,
    "TITLE": "YENİ SEZON", "DESCRIPTION": "Haftalık ödüller bu ay ikiye katlandı. Masalarda görüşmek üzere!",
    "TITLE_EN": "A NEW SEASON", "DESCRIPTION_EN": "This month the weekly prizes are doubled. See you at the tables!",
    "TITLE_DE": "NEUE SAISON", "DESCRIPTION_DE": "Diesen Monat sind die Wochenpreise verdoppelt. Bis bald am Tisch!",
    "TITLE_FR": "NOUVELLE SAISON", "DESCRIPTION_FR": "Ce mois-ci, les prix de la semaine sont doublés. À bientôt !"})";

constexpr auto otherGame = R"({"APP_NAME": "Vantorra Dice",
    "DESCRIPTION": "Beş zar, üç atış. Arkadaşlarınıza meydan okuyun!",
    "DESCRIPTION_EN": "Five dice, three throws. Challenge your friends!",
    "DESCRIPTION_DE": "Fünf Würfel, drei Würfe. Fordern Sie Ihre Freunde heraus!",
    "DESCRIPTION_FR": "Cinq dés, trois lancers. Défiez vos amis !"})";

}  // namespace

void tourShop(Studio& studio) {
    Player& player = studio.launchPlayer();
    logInAsGuest(player);
    player.tap("PanelLobby/Shop");
    studio.shoot(player, "shop");
    player.tap("altin_1350bin");
    studio.shoot(player, "store-sheet");
    player.tap("storeSheet/Cancel");
    studio.shoot(player, "purchase-cancelled");
    player.tap("InAppPurchaseFailedPanel/Confirm");
    player.tap("altin_1350bin");
    // Every request of this player is lost from here on, so the confirmed purchase cannot reach
    // the server and the delay can be photographed. Clearing `fate` below lets requests through
    // again; until then the wait for the completed panel would be in vain.
    player.http.fate = [](const wire::HttpRequest&) { return SimHttp::Fate::Lost; };
    player.tap("storeSheet/Confirm");
    studio.shoot(player, "purchase-delayed", 2s);
    player.http.fate = {};
    player.waitFor("InAppPurchaseCompletedPanel");
    studio.shoot(player, "purchase-done");

    Player& iphone = studio.launchPlayer({.platform = Platform::Ios});
    logInAsGuest(iphone);
    iphone.tap("PanelLobby/Shop");
    studio.shoot(iphone, "shop-ios");
}

void tourOffer(Studio& studio) {
    studio.newWorld({.titleData = {{"SPECIAL_OFFER_DAYS", R"({"Wednesday": true})"}, {"HOUSE_GAME_AD", otherGame}}});
    Player& player = studio.launchPlayer();
    logInAsGuest(player);
    studio.shoot(player, "offer");
    player.tap("discountPanel/Close");
    studio.shoot(player, "offer-badge", 2s);
    player.drag("gameModesScrollView", {320, 0});
    studio.shoot(player, "promotion");
}

void tourAds(Studio& studio) {
    // With the threshold at 0, a guest without any experience is shown ads too.
    studio.newWorld({.titleData = {{"MIN_XP_TO_SHOW_AD", "0"}, {"HOUSE_AD_INFO", news}}});
    Player& player = studio.launchPlayer();
    studio.shoot(player, "house-ad", 2s);
    player.tap("InfoPanel/Confirm");
    logInAsGuest(player);
    player.tap("PanelLobby/Shop");
    player.tap("RewardedVideo");
    studio.shoot(player, "rewarded-ad", 2s);
    player.tap("InAppPurchaseCompletedPanel/Confirm");
    player.tap("inAppPurchasePanel/Close");
    // The interstitial comes on leaving a table, so the player has to sit down at one before
    // pressing back.
    playNow(player, GameMode::Ihaleli);
    player.world().runFor(2s);
    player.pressBack();
    player.waitFor("interstitialAd");
    studio.shoot(player, "interstitial");
}

void tourSupport(Studio& studio) {
    Player& player = studio.launchPlayer();
    logInAsGuest(player);
    player.tap("PanelLobby/Shop");
    player.tap("supportBtn");
    studio.shoot(player, "support");
    player.type("supportPanel/Email", "deniz@example.org");
    player.type("supportPanel/Message", "Hello");
    player.tap("supportPanel/Send");
    studio.shoot(player, "support-refused");
}

}  // namespace vantorra::sim
