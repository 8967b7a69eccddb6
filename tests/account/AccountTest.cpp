/*
 * Plays an account's life through a simulated client and compares the client's profile with what
 * the back office has stored. Each test starts with one player logged in as a guest, with 5000
 * coins. It then saves results, makes chosen requests fail, restarts the client or changes the
 * account, and lets simulated time pass so that answers arrive. Checks made before time runs see
 * the state while a request is still under way.
 */
#include <climits>

#include <gtest/gtest.h>

#include "app/Client.h"
#include "server/BackOffice.h"
#include "sim/Errands.h"
#include "sim/World.h"
#include "wire/Backend.h"

namespace vantorra {
namespace {

using Fate = sim::SimHttp::Fate;
using Channel = server::EventChannel;

// The members are initialized before the constructor's body runs, and `office` and `ada` refer
// into `world`, so `world` must stay declared ahead of them. `id` remains the guest's account even
// after a switch to Facebook; tests that mean the current account ask `accountId(ada)`.
struct Account : testing::Test {
    Account() {
        logInAsGuest(ada);
        id = accountId(ada);
    }

    AccountDataScript& account() { return ada.client().account; }
    PlayerProfile& profile() { return account().profile; }

    void comeBack() {
        ada.restart();
        logInAsGuest(ada);
    }
    void switchToFacebook() {
        ada.client().login.onFacebookLogout(true);
        logInWithFacebook(ada, "Bob Stone");
    }
    // Applies to URLs that end in `path` and serves all others, until the hook is replaced or
    // cleared. The path is captured as a view, so its characters must outlive the hook.
    void letRequestsTo(std::string_view path, Fate fate) {
        ada.http.fate = [=](const wire::HttpRequest& request) {
            return request.url.ends_with(path) ? fate : Fate::Served;
        };
    }
    void addCoins(int coins, Fate fate) {
        letRequestsTo(wire::path::addCurrency, fate);
        account().SaveCoinState(coins, true);
        world.runFor(1s);
        // The failure covers this one add only. A test that wants the following login to fail as
        // well must set the fate again.
        ada.http.fate = {};
    }
    void finishMatch(int prize, int xp) {
        account().SavePlayerState(prize, true, false, xp, prize);
        world.runFor(1s);
    }

    sim::World world;
    server::BackOffice& office = world.backOffice();
    sim::Player& ada = world.launchPlayer();
    std::string id;
};

// The change is not applied in advance: the profile stays at 5000 until the answer is in, then
// shows 5000 - 250 = 4750, also to other players through the room property.
TEST_F(Account, TheBalanceFollowsTheBackendAndIsPublished) {
    account().SaveCoinState(-250, false);
    EXPECT_EQ(profile().BC_COIN, 5000);
    world.runFor(1s);
    EXPECT_EQ(profile().BC_COIN, 4750);
    EXPECT_EQ(ada.client().rooms.localPlayer().property("BC_COIN").asInt(), 4750);
}

// 110 points lead to level 5 in one step, yet the bonus of 2500 is paid once: 5000 + 1000 + 2500 =
// 8500. The restart then shows that the figures were stored and not merely displayed.
TEST_F(Account, AMatchPaysItsPrizeAndOneBonusForSeveralLevels) {
    finishMatch(1000, 110);
    EXPECT_TRUE(ada.seesText("SEVİYE 5'E YÜKSELDİNİZ! 2500 ALTIN KAZANDINIZ!"));
    EXPECT_EQ(profile().BC_COIN, 8500);

    comeBack();
    EXPECT_EQ(office.balance(id), 8500);
    EXPECT_EQ(profile().LEVEL, 5);
    EXPECT_EQ(profile().BC_WEEKLY, 1000);
    EXPECT_EQ(office.userData(id, "NUM_WIN"), "1");
    EXPECT_EQ(office.statistic(id, "XP"), 110);
}

// The balance starts 647 below the limit, so adding 1000 would pass it by 353.
TEST_F(Account, SumsStopAtTheLargestInt) {
    office.setBalance(id, INT_MAX - 647);
    comeBack();
    addCoins(1000, Fate::Served);
    EXPECT_EQ(office.balance(id), INT_MAX);

    // Experience and the weekly sum start at 0, so the first match only reaches the limit and the
    // second would exceed it.
    for (int match = 0; match < 2; ++match) finishMatch(INT_MAX, INT_MAX);
    EXPECT_EQ(profile().BC_COIN, INT_MAX);
    EXPECT_EQ(profile().BC_WEEKLY, INT_MAX);
    EXPECT_EQ(profile().XP, INT_MAX);
}

// The failed adds pile up on the device as 500 + 30 + 7 = 537. The 30 whose answer was lost must
// count once, although the client cannot tell whether it was booked.
TEST_F(Account, FailedAddsArePaidExactlyOnce) {
    addCoins(500, Fate::Lost);
    addCoins(30, Fate::AnswerLost);
    letRequestsTo(wire::path::addCurrency, Fate::Lost);
    comeBack();  // the recovery fails too
    addCoins(7, Fate::Lost);
    EXPECT_EQ(account().encrypted.getInt("MIZO"), 537);

    // `addCoins` has cleared the fate, so this login can pay the debt: 5000 + 537 = 5537. The next
    // failed add then starts a new debt of 1, not 538.
    ada.client().login.onFacebookLogout(false);
    logInAsGuest(ada);
    EXPECT_EQ(profile().BC_COIN, 5537);
    addCoins(1, Fate::Lost);
    EXPECT_EQ(account().encrypted.getInt("MIZO"), 1);

    comeBack();
    // The second return shows that a settled debt is not paid again.
    comeBack();
    EXPECT_EQ(office.balance(id), 5538);
}

TEST_F(Account, AnAddSurvivesTheGameBeingKilledBeforeItsAnswer) {
    // The request takes 300 ms to arrive and its answer another 300 ms, so 450 ms falls between
    // the two: the coins are booked but the client does not know it yet.
    ada.route.minLatency = ada.route.maxLatency = 300ms;
    for (const auto untilKilled : {0ms, 450ms}) {  // before the request arrives, and after
        // The second round starts from the first one's result, 5500, so the balance is read anew.
        const int before = office.balance(id);
        account().SaveCoinState(500, false);
        EXPECT_EQ(account().offlineCoins.owedTo(id), 0) << "nothing is owed while the answer is awaited";
        world.runFor(untilKilled);
        ASSERT_EQ(profile().BC_COIN, before);
        comeBack();
        world.runFor(2s);
        EXPECT_EQ(office.balance(id), before + 500);
    }
}

// The debt belongs to the guest, so the Facebook account stays at 5000. While the operator's
// switch is "0" the guest is not paid either, but an event reports the 500; the debt is kept and
// paid once the switch is "1".
TEST_F(Account, OfflineCoinsWaitForTheirOwnerAndForTheOperator) {
    addCoins(500, Fate::Lost);
    switchToFacebook();
    EXPECT_EQ(profile().BC_COIN, 5000);
    ada.client().login.onFacebookLogout(true);

    office.setTitleData("canAddOfflineCoins", "0");
    comeBack();
    EXPECT_EQ(office.balance(id), 5000);
    EXPECT_EQ(office.events(Channel::Player).at(0).body["amount"].asInt(), 500);

    office.setTitleData("canAddOfflineCoins", "1");
    comeBack();
    EXPECT_EQ(office.balance(id), 5500);
}

// The same key is sent three times: the request is lost, then only its answer, then all goes well.
// The caller hears of success only the third time, and 5000 + 900 = 5900 shows a single booking
// with nothing added at the next login.
TEST_F(Account, AKeyedAddIsBookedOnceAndNeverOwed) {
    std::vector<bool> outcomes;
    for (const Fate fate : {Fate::Lost, Fate::AnswerLost, Fate::Served}) {
        letRequestsTo(wire::path::addCurrency, fate);
        account().SaveCoinState(900, "purchase-1", [&](bool isBooked) { outcomes.push_back(isBooked); });
        world.runFor(1s);
    }
    EXPECT_EQ(outcomes, (std::vector{false, false, true}));
    comeBack();
    EXPECT_EQ(profile().BC_COIN, 5900);
}

TEST_F(Account, AResultSavedDuringASyncSurvivesTheNextLogin) {
    letRequestsTo(wire::path::userData, Fate::Lost);
    comeBack();
    // The failed request has left the sync open, which is the state this test needs before the
    // match is saved.
    ASSERT_TRUE(profile().canUpdatePlayfabVariables);
    ada.http.fate = {};
    finishMatch(0, 7);
    EXPECT_EQ(office.userData(id, "XP"), "7");

    comeBack();
    EXPECT_EQ(profile().XP, 7);
    EXPECT_EQ(office.userData(id, "XP"), "7");
}

// The pauses add up: after 5 hours the backend still has the old "0", and one more hour completes
// the 6 and lets the 7 through.
TEST_F(Account, TheSyncWaitsForItsInterval) {
    office.setTitleData("PLAYFAB_UPDATE_IN_HOURS", "6");
    finishMatch(0, 7);
    for (const auto& [pause, recordedXp] : {std::pair{5h, "0"}, {1h, "7"}}) {
        world.clock.advance(pause);
        comeBack();
        EXPECT_EQ(office.userData(id, "XP"), recordedXp);
    }
}

// The device's experience cannot be read, so the backend's 40 is taken. Its count of wins is
// intact at 0 and therefore beats the backend's 9.
TEST_F(Account, TheDevicesCountersWinUnlessTheyAreDamaged) {
    office.setUserData(id, "XP", "40");
    office.setUserData(id, "NUM_WIN", "9");
    ada.preferences.setString("XP", "damaged");
    ada.preferences.setString("LAST_PLAYFAB_VARIABLES_UPDATE_TIME", "damaged");
    comeBack();
    EXPECT_EQ(profile().XP, 40);
    EXPECT_EQ(profile().NUM_WIN, 0);
}

// The guest leaves traces in the records, the remembered room, the profile and the preferences.
// None may show under the Facebook account, but the guest's rank and ad setting must be there
// again when he returns.
TEST_F(Account, TheNextAccountOnTheDeviceInheritsNothing) {
    finishMatch(0, 7);
    account().record.SaveCanShowAd();
    account().record.SaveTournamentPlayerState(1, true, true);
    account().rememberedRoom.remember("table", 250);
    profile().isDailyWheelPrize = true;
    ada.preferences.setInt("IS_FBOOK_PHOTO_BAN", 1);

    switchToFacebook();
    EXPECT_EQ(profile().XP, 0);
    EXPECT_EQ(profile().TT_RANK_1, 0);
    EXPECT_TRUE(profile().CAN_SHOW_AD);
    EXPECT_FALSE(profile().isDailyWheelPrize);
    EXPECT_FALSE(profile().IS_FBOOK_PHOTO_BAN);
    EXPECT_FALSE(account().rememberedRoom.name());

    ada.client().login.onFacebookLogout(true);
    logInAsGuest(ada);
    EXPECT_EQ(profile().EMAIL_ADDRESS, "");
    EXPECT_EQ(profile().TT_RANK_1, 1);
    EXPECT_FALSE(profile().CAN_SHOW_AD);
}

TEST_F(Account, APlayerCanHideHisPhotoButNotLiftABan) {
    // "?" is what other players see in place of a hidden id.
    const auto showsPhoto = [&] { return ada.client().rooms.localPlayer().property("FACEBOOK_ID").text() != "?"; };
    switchToFacebook();
    ada.client().photo.HideMyFacebookPhoto();
    EXPECT_FALSE(showsPhoto());
    ada.client().photo.OpenMyFacebookPhoto();
    EXPECT_TRUE(showsPhoto());

    // The ban is set on the current Facebook account, not on `id`, and takes effect with the login
    // after the restart.
    office.setUserData(accountId(ada), "IS_FBOOK_PHOTO_BAN", "1");
    ada.restart();
    waitForLogin(ada);
    ada.client().photo.OpenMyFacebookPhoto();
    EXPECT_FALSE(showsPhoto());
    EXPECT_EQ(ada.client().photo.picture(), "");
    EXPECT_EQ(office.userData(accountId(ada), "IS_FBOOK_PHOTO_BAN"), "1");
}

TEST_F(Account, APictureThatFailsToDownloadIsTriedOnceMore) {
    sim::Player& bob = world.launchPlayer();
    logInWithFacebook(bob, "Bob Stone");
    const std::string facebookId = bob.client().account.profile.FBOOK_ID;

    // Two failures use up both tries and no picture arrives; after one failure the second try
    // succeeds.
    for (const auto& [failures, arrives] : {std::pair{2, false}, {1, true}}) {
        ada.http.fate = [left = failures](const wire::HttpRequest& request) mutable {
            // The request with `redirect=false` is not the download itself, so it is served and
            // does not use up a failure.
            const bool isDownload = request.method == "GET" && request.url.find("redirect=false") == std::string::npos;
            return isDownload && left-- > 0 ? Fate::Lost : Fate::Served;
        };
        std::string picture;
        const Subscription request =
            ada.client().pictures.GetFriendProfilePhoto(facebookId, [&](const std::string& bytes) { picture = bytes; });
        world.runFor(1s);
        EXPECT_EQ(!picture.empty(), arrives) << failures;
    }
}

TEST_F(Account, AFacebookPlayerWhoseNameIsKnownGetsAUniqueDisplayName) {
    switchToFacebook();
    account().setDisplayName("Çağla Ş.");
    ada.client().login.onFacebookLogout(false);
    ada.client().login.OpenLoginPanel();
    waitForLogin(ada);

    const std::string name = office.userData(accountId(ada), "DISPLAY_NAME").value();
    // The last 14 bytes are a suffix the test does not predict. Cutting from the end avoids
    // counting the bytes of the Turkish letters in front.
    EXPECT_EQ(name.substr(0, name.size() - 14), "Çağla Ş_");
}

// 86399 seconds are 23 hours, 59 minutes and 59 seconds, which count as 23 whole hours. The prize
// is therefore not due after 22 hours but is due one hour later.
TEST_F(Account, TheDailyPrizeFallsDueAfterWholeHours) {
    office.setTitleData("DAILY_PRIZE_RESET_IN_SECONDS", "86399");
    for (const auto& [pause, isDue] : {std::pair{22h, false}, {1h, true}}) {
        world.clock.advance(pause);
        ada.restart();
        // Starts empty, so the check also fails when the hook is not called at all.
        std::optional<bool> offered;
        account().hooks.showLobbyIfWaiting = [&](bool isDailyWheelPrize) { offered = isDailyWheelPrize; };
        ada.tap("PanelLogin/Guest");
        world.runFor(1s);
        EXPECT_EQ(offered, isDue);
    }
}

// Seat 0 gives "A/Ada", seat 1 is free as its "-1" says, and seat 2 has no display name, hence
// "C/". Seat 3 is taken but does not appear in the event made with 3.
TEST_F(Account, TheGameStartEventNamesTheOccupiedSeats) {
    ada.client().lobby.hooks.isTournamentModeActive = [] { return true; };  // so that the lobby leaves the room alone
    ada.client().rooms.createRoom("table", {.maxPlayers = 4});
    ASSERT_TRUE(world.runUntil([&] { return ada.client().rooms.inRoom(); }));
    ada.client().rooms.setLocalRoomProperties(
        {{"SEAT0", "A"}, {"SEAT0_DISPLAY_NAME", "Ada"}, {"SEAT1", "-1"}, {"SEAT2", "C"}, {"SEAT3", "D"}});
    // Three settings are tried, but one event on each of the two channels is expected, so one
    // setting sends nothing.
    for (const int channel : {0, 1, 2}) {
        account().remote.PLAYFAB_USE_TELEMETRY_EVENTS = channel;
        account().events.PlayerGameStartedPlayfabEvent(3);
    }
    world.runFor(1s);

    ASSERT_EQ(office.events(Channel::Player).size(), 1u);
    EXPECT_EQ(office.events(Channel::Player)[0].body,
              wire::Value(wire::Value::Object{{"player_0", "A/Ada"}, {"player_2", "C/"}, {"GAME_START_COIN", 250}}));
    EXPECT_EQ(office.events(Channel::Telemetry).size(), 1u);
}

// The slash and the question mark are escaped, so "../me?" stays one segment, "..%2Fme%3F". In the
// uploaded text the letter outside ASCII becomes "?".
TEST_F(Account, NamesFromOtherPlayersCannotChangeAPath) {
    ada.client().firebase.UploadJson("esli", "../x", R"({"game_id":"Ç"})");
    std::vector<std::string> urls;
    ada.http.onSent = [&](const wire::HttpRequest& request) { urls.push_back(request.url); };
    const Subscription request = ada.client().pictures.GetFriendProfilePhoto("../me?", [](const std::string&) {});
    EXPECT_TRUE(urls.at(0).ends_with("/..%2Fme%3F/picture?g&width=128&height=128&redirect=false")) << urls[0];
    world.runFor(1s);
    // The hook refers to `urls`, which is gone before the fixture's world is, so it is removed
    // here.
    ada.http.onSent = {};

    // The whole store is compared, so an object under any other path would fail the test too.
    EXPECT_EQ(
        office.storedObjects(),
        (std::map<std::string, std::string>{{"vantorra_online_game_data/esli/..%2Fx.json", R"({"game_id":"?"})"}}));
}

}  // namespace
}  // namespace vantorra
