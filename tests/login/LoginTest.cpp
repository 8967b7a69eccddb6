/*
 * Takes simulated players through guest, Facebook and Apple logins, including restarts, refusals,
 * linking, bans and required updates. A test typically logs in, remembers the account id, disturbs
 * something such as the stored token or the link to the server, and logs in again to see whether
 * the same account comes back. The client is driven through its panels, while the back office
 * supplies the server's side of the truth. Since restart() begins a new session, what survives it
 * must come from stored credentials, preferences or the server.
 */
#include <gtest/gtest.h>

#include "app/Client.h"
#include "server/BackOffice.h"
#include "sim/Errands.h"
#include "sim/World.h"
#include "wire/Backend.h"

namespace vantorra {
namespace {

using sim::SimHttp;

struct Login : testing::Test {
    // Asks for the client at each call, so that after a restart it reads the running game; a
    // reference kept across restart() could belong to the earlier one.
    PlayerProfile& profile() { return ada.client().account.profile; }
    std::string published(const char* property) { return ada.client().rooms.localPlayer().property(property).text(); }
    void link(const std::string& name) {
        tapFacebookInSettings(ada);
        signIn(ada, name);
        // Runs for a fixed time instead of waiting for a login, because a link may also be
        // refused.
        world.runFor(2s);
    }

    // Must stay the first member: the two references below are initialised from it.
    sim::World world;
    server::BackOffice& office = world.backOffice();
    sim::Player& ada = world.launchPlayer({.platform = Platform::Ios});
};

TEST_F(Login, AGuestStartsWith5000CoinsAndIsTheSamePlayerAfterARestart) {
    logInAsGuest(ada);
    const std::string id = accountId(ada);
    EXPECT_EQ(profile().BC_COIN, 5000);
    EXPECT_EQ(profile().LEVEL, 1);
    EXPECT_EQ(ada.client().rooms.playerName(), id);
    EXPECT_EQ(published("PLAYFAB_ID"), id);
    EXPECT_EQ(published("FACEBOOK_ID"), "?");
    EXPECT_TRUE(office.userData(id, "PUSH_KEY"));

    ada.restart();
    world.runFor(2s);
    EXPECT_FALSE(profile().isLoggedIn()) << "a guest is always asked";
    logInAsGuest(ada);
    EXPECT_EQ(accountId(ada), id);
}

TEST_F(Login, WithTheServerUnreachableHeIsToldAndCanTryAgain) {
    ada.setOffline(true);
    ada.tap("PanelLogin/Guest");
    // Long enough for the attempt to fail and the message to appear.
    world.runFor(30s);
    EXPECT_TRUE(ada.seesText("check your internet connection"));

    ada.setOffline(false);
    logInAsGuest(ada);
    EXPECT_TRUE(ada.client().rooms.isOnMaster());
}

TEST_F(Login, FacebookLogsInByItselfUntilTheLogout) {
    logInWithFacebook(ada, "Ada Byron");
    const std::string id = accountId(ada);
    EXPECT_EQ(profile().FBOOK_NAME, "Ada Byron");
    EXPECT_EQ(published("FACEBOOK_ID"), profile().FBOOK_ID);
    EXPECT_EQ(office.contactEmail(id), profile().EMAIL_ADDRESS);
    // A PNG file begins with the byte 0x89 and the letters PNG, so this shows that a real picture
    // arrived.
    EXPECT_TRUE(ada.client().photo.picture().starts_with("\x89PNG"));

    ada.restart();
    waitForLogin(ada);
    EXPECT_EQ(accountId(ada), id);

    // For a player logged in with Facebook this button logs out, so after the restart the sign-in
    // dialog has to ask again.
    tapFacebookInSettings(ada);
    ada.restart();
    ada.tap("PanelLogin/Facebook");
    ada.waitFor("signInPanel/Submit");
    EXPECT_FALSE(profile().isLoggedIn());
}

TEST_F(Login, DamagedCredentialsStartAtTheLoginButtonsWithTheFailedLogin) {
    logInWithFacebook(ada, "Ada Byron");
    // The credentials are replaced while the game is not running, so the launch is what meets the
    // damage.
    ada.kill();
    ada.credentials = {};
    ada.credentials.isDamageUnreported = true;
    ada.launch();
    ada.waitForText("Login failed");
    ada.waitFor("PanelLogin/Facebook");
    EXPECT_FALSE(profile().isLoggedIn());

    // Once told, he is not told again.
    ada.restart();
    ada.waitFor("PanelLogin/Facebook");
    EXPECT_FALSE(ada.seesText("Login failed"));
}

TEST_F(Login, TheSignInDialogExplainsARefusalAndCanBeLeft) {
    ada.tap("PanelLogin/Facebook");
    ada.waitForText("this game server's own");
    ada.tap("signInPanel/Submit");
    ada.waitForText("valid e-mail address");
    ada.tap("signInPanel/Close");
    logInAsGuest(ada);
}

TEST_F(Login, NoSecretReachesTheLogOrThePreferences) {
    std::string written;
    ada.onLog = [&](std::string_view line) { written += line; };
    ada.tap("PanelLogin/Apple");
    signIn(ada, "Ada Byron");
    waitForLogin(ada);
    link("Ada Byron");
    for (const auto& [key, value] : ada.preferences.all()) written += ada.preferences.getString(key);

    // value() throws if a credential is absent, so a secret that was never stored cannot pass as
    // one that did not leak.
    for (const std::string& secret :
         {ada.credentials.get("FBOOK_ACCESS_TOKEN").value(), ada.credentials.get("AppleUserId").value(),
          ada.client().backend.sessionTicket(), ada.device.uniqueId, std::string("open sesame")})
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
}

TEST_F(Login, AStoredAppleLoginResumesOnlyForAFreshMatchAndDoesNotBlockFacebook) {
    ada.tap("PanelLogin/Apple");
    signIn(ada, "Ada Byron");
    waitForLogin(ada);
    // The remembered room is what lets the Apple login resume by itself after the restart.
    ada.client().account.rememberedRoom.remember("table", 250);
    ada.restart();
    waitForLogin(ada);
    EXPECT_EQ(profile().LOGIN_TYPE, LoginType::APPLE_ID_LOGIN);

    ada.client().account.rememberedRoom.remember("table", 250);
    // Counted from the room just remembered, 31 min is too old to resume, which leaves the
    // Facebook button free for use.
    world.clock.advance(31min);
    ada.restart();
    logInWithFacebook(ada, "Ada Byron");
    EXPECT_TRUE(profile().isFacebookLogin());
}

TEST_F(Login, ALinkKeepsTheAccountAndLeavesAFacebookLogin) {
    logInAsGuest(ada);
    const std::string id = accountId(ada);
    link("Ada Byron");
    EXPECT_EQ(published("LOGIN_TYPE"), "2");

    // As after a long pause: it logs in, and does not link again.
    ada.client().login.onFacebookLogout(false);
    ada.client().login.OpenLoginPanel();
    waitForLogin(ada);
    EXPECT_TRUE(profile().isFacebookLogin());

    sim::Player& tablet = world.launchPlayer();
    // The other device has no guest account of Ada's, so reaching the same id shows that the link
    // was stored with the account.
    logInWithFacebook(tablet, "Ada Byron");
    EXPECT_EQ(accountId(tablet), id);
}

TEST_F(Login, AFacebookAccountThatIsTakenCannotBeLinked) {
    // Bob's login on another device creates the account first; otherwise the link would succeed.
    logInWithFacebook(world.launchPlayer(), "Bob Stone");
    logInAsGuest(ada);
    const std::string id = accountId(ada);
    link("Bob Stone");
    EXPECT_TRUE(ada.seesText("Login unsuccessful!"));

    logInAsGuest(ada);
    EXPECT_EQ(accountId(ada), id);
}

TEST_F(Login, ARejectedTokenLeadsToAFreshSignIn) {
    logInWithFacebook(ada, "Ada Byron");
    const std::string id = accountId(ada);
    // Spoils the stored token, so the automatic login after the restart is refused and the dialog
    // opens without a tap on the login button.
    ada.credentials.set("FBOOK_ACCESS_TOKEN", "expired");
    ada.restart();
    signIn(ada, "Ada Byron");
    waitForLogin(ada);
    EXPECT_EQ(accountId(ada), id);
}

TEST_F(Login, AFailedNameRequestRepeatsTheLoginOnce) {
    ada.http.fate = [](const wire::HttpRequest& request) {
        return request.url.find("/me?") == std::string::npos ? SimHttp::Fate::Served : SimHttp::Fate::Lost;
    };
    ada.tap("PanelLogin/Facebook");
    // The first lost name request brings the dialog back by itself, hence two sign-ins after one
    // tap. The second failure ends the attempt with a message.
    for (int attempt = 0; attempt < 2; ++attempt) {
        signIn(ada, "Ada Byron");
        world.runFor(2s);
    }
    EXPECT_TRUE(ada.seesText("error occured when logging in to Facebook"));
    EXPECT_TRUE(ada.canTap("PanelLogin/Guest"));
    EXPECT_FALSE(profile().isLoggedIn());
}

TEST_F(Login, AnAnswerThatComesAfterALogoutIsDropped) {
    ada.waitFor("PanelLogin/Guest");
    // The logout has to follow the tap before the server's answer arrives; the 2 s afterwards give
    // that answer time to come in and be ignored.
    ASSERT_TRUE(ada.tryTap("PanelLogin/Guest"));
    ada.client().login.onFacebookLogout(true);
    world.runFor(2s);
    EXPECT_FALSE(profile().isLoggedIn());
}

TEST_F(Login, AnOfferedUpdateCanWaitAndARequiredOneCannot) {
    office.setTitleData("currentIOSVersion", "55");
    logInAsGuest(ada);
    ada.tap("updateGameVersionPanel_canResume/Cancel");

    // Raising the minimum turns the offer into a demand, and the restart makes the game read the
    // new value. Confirm opens the store page, and the login stays closed.
    office.setTitleData("minIOSVersion", "55");
    ada.restart();
    ada.tap("PanelLogin/Guest");
    ada.tap("updateGameVersionPanel_cannotResume/Confirm");
    world.runFor(2s);
    EXPECT_EQ(ada.openedUrls, std::vector{world.config.IOS_APP_LINK});
    EXPECT_FALSE(ada.canTap("PanelLogin/Guest"));
    EXPECT_FALSE(profile().isLoggedIn());
}

TEST_F(Login, ABannedPlayerIsToldSo) {
    logInAsGuest(ada);
    // The ban needs an account id, so the player must have logged in once before.
    office.setBanned(accountId(ada), true);
    ada.restart();
    ada.tap("PanelLogin/Guest");
    ada.tap("youHaveBeenBannedPanel/Confirm");
    EXPECT_FALSE(profile().isLoggedIn());
}

}  // namespace
}  // namespace vantorra
