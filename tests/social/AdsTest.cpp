/*
 * Checks advertising as the player meets it: what is shown, what it pays and which events are
 * logged. The tests put title data into the back office, log in, mostly after a restart, and then
 * shop, leave a table or open the news. Coins gained and events logged add up over a whole test,
 * so what is expected after a restart includes what came before it.
 */
#include "CommerceFixture.h"

namespace vantorra {
namespace {

using server::EventChannel;

class Ads : public Customer {
protected:
    // Plays at a table, leaves it and reports whether an interstitial appeared within three
    // seconds. It waits for the ad to go before returning, so the next step starts from an
    // uncovered screen.
    bool meetsInterstitialAfterATable() {
        sim::playNow(ada, GameMode::Ihaleli);
        world.runFor(2s);
        ada.pressBack();
        const bool isShown = world.runUntil([this] { return ada.sees("interstitialAd"); }, 3s);
        ada.waitUntilGone("interstitialAd");
        return isShown;
    }
};

TEST_F(Ads, VideoPaysOnceAfterTwoLoginsOnEitherNetwork) {
    int videos = 0;
    logIn();
    // The first record turns one ad network on with a zone for rewarded videos. The empty one
    // leaves it off, and the video must come from the other network.
    for (const char* network : {R"({"IS_ADMOST_ACTIVE": true, "ADMOST_REWARDED_ID_ANDROID": "zone"})", "{}"}) {
        office.setTitleData("ADMOST_PROPERTIES", network);
        ada.restart();
        logIn();
        // Leads back to the sign-in panel, so that the logIn() below is the second login, which
        // the video needs.
        sim::tapFacebookInSettings(ada);
        ada.tap("signInPanel/Close");
        logIn();
        ada.waitFor("VideoBadge");
        openShop();
        ada.tap("RewardedVideo");
        ada.waitForText("500 YOU WON COINS!");
        // The total grows over both rounds: 500 after the first video, 1000 after the second.
        EXPECT_EQ(coinsGained(), 500 * ++videos);
        EXPECT_EQ(timesLogged(EventChannel::Attribution, "rewarded_complete"), videos);
        ada.tap("InAppPurchaseCompletedPanel/Confirm");
        ada.waitFor("inAppPurchasePanel");  // the shop stayed open behind the reward
    }
}

TEST_F(Ads, VideoClosedEarlyPaysNothingAndAnotherLoads) {
    logIn();
    openShop();
    ada.tap("RewardedVideo");
    // Late in the video, but before it has earned its reward.
    world.runFor(4800ms);
    ada.pressBack();
    ada.tap("RewardedVideo");
    ada.tap("rewardedAd/Close");
    EXPECT_EQ(coinsGained(), 0);
    EXPECT_EQ(timesLogged(EventChannel::Attribution, "ad_rewarded_started"), 2);
}

TEST_F(Ads, InterstitialNeedsXpAndEndsWithAPurchase) {
    logIn();
    EXPECT_FALSE(meetsInterstitialAfterATable());

    // A new account has too little XP for the default threshold, as the check above shows; 0 lets
    // it through.
    office.setTitleData("MIN_XP_TO_SHOW_AD", "0");
    ada.restart();
    logIn();
    EXPECT_TRUE(meetsInterstitialAfterATable());
    EXPECT_EQ(timesLogged(EventChannel::Attribution, "interstitial_impression"), 1);

    ada.restart();
    logIn();
    buy("altin_100bin");
    ada.tap("InAppPurchaseCompletedPanel/Confirm");
    EXPECT_FALSE(meetsInterstitialAfterATable());
    // The purchase has to be remembered, not just held in the running game.
    ada.restart();
    logIn();
    EXPECT_FALSE(meetsInterstitialAfterATable());
}

TEST_F(Ads, AbsentOrUnreadableRecordsSwitchOnlyTheirServiceOff) {
    office.setTitleData("ADJUST_PROPERTIES", std::nullopt);
    logIn();
    openShop();
    ada.tap("RewardedVideo");
    EXPECT_EQ(coinsGained(), 500);

    // The first record is valid JSON but not an object, and the second does not parse at all. Both
    // must count as unreadable.
    office.setTitleData("ADJUST_PROPERTIES", "[]");
    office.setTitleData("ADMOST_PROPERTIES", "{");
    ada.restart();
    logIn();
    openShop();
    world.runFor(2s);
    EXPECT_FALSE(ada.canTap("RewardedVideo"));
    ada.tap("altin_100bin");
    ada.tap("storeSheet/Confirm");
    // The 500 of the earlier video and the 100,000 just bought: the shop works on without either
    // service.
    EXPECT_EQ(coinsGained(), 100'500);
    EXPECT_TRUE(office.events(EventChannel::Attribution).empty());
    // One error, although the record was unusable in both sessions: an absent record is not
    // logged, an unreadable one is.
    EXPECT_EQ(timesLogged(EventChannel::Analytics, "error_init_adjust"), 1);
    EXPECT_EQ(timesLogged(EventChannel::Analytics, "error_init_admost"), 1);
}

TEST_F(Ads, NewsOpenInThePlayersLanguageOnlyWhenEnabled) {
    ada.device.systemLanguage = "fr";
    for (const char* record : {R"({"ENABLED": false, "TITLE_FR": "Titre"})", "not a record"}) {
        office.setTitleData("HOUSE_AD_INFO", record);
        ada.restart();
        world.runFor(2s);
        EXPECT_FALSE(ada.sees("InfoPanel")) << record;
    }
    // TITLE and DESCRIPTION_EN are there to be passed over: with the device set to French, the
    // texts ending in _FR must win.
    office.setTitleData("HOUSE_AD_INFO", R"({"ENABLED": true, "TITLE": "Başlık", "TITLE_FR": "Titre",
                                             "DESCRIPTION_EN": "Text", "DESCRIPTION_FR": "Texte"})");
    logIn();
    ada.tap("topBarInLobby/Menu");
    ada.tap("News");
    ada.waitFor("InfoPanel");
    EXPECT_EQ(ada.textOf("InfoPanel/Title"), "Titre");
    EXPECT_EQ(ada.textOf("InfoPanel/Message"), "Texte");
}

TEST_F(Ads, OtherGameIsOnePageBeforeTheVariantsWithItsPlatformsLinks) {
    office.setTitleData("HOUSE_GAME_AD", R"({"APP_NAME": "Dice", "APP_LINK": "https://a.example",
        "APP_LINK_IOS": "https://i.example", "OUR_OTHER_GAMES_LINK_IOS": "https://all.example"})");
    ada.device.platform = Platform::Ios;
    logIn();
    sim::tapFacebookInSettings(ada);
    ada.tap("signInPanel/Close");
    logIn();
    // The view has to rest on the variants first, so that the drag to the right uncovers the page
    // before them.
    EXPECT_TRUE(world.runUntil([&] { return ada.canTap("Ihaleli/PlayNow"); }));

    ada.drag("gameModesScrollView", {320, 0});
    ada.tap("otherGameAdButton");
    ada.tap("ourOtherGamesButton");
    EXPECT_EQ(ada.openedUrls, (std::vector<std::string>{"https://i.example", "https://all.example"}));
    // The player has logged in twice by now, so a page added at each login would show up here as
    // one too many.
    EXPECT_EQ(ada.client().engine.root().find("OtherGame")->parent()->childCount(), playableModes.size() + 1);
}

}  // namespace
}  // namespace vantorra
