/*
 * Photographs the login screen and what can refuse or hold up a login. Later scenes lean on what
 * earlier ones left on the server. In the second tour each server change comes before the restart
 * or launch that is to meet it.
 */
#include "app/Client.h"
#include "server/BackOffice.h"
#include "sim/Errands.h"
#include "sim/shots/Tours.h"

namespace vantorra::sim {

void tourLogin(Studio& studio) {
    Player& player = studio.launchPlayer();
    studio.shoot(player, "login");
    player.tap("PanelLogin/Facebook");
    studio.shoot(player, "sign-in");
    player.type("signInPanel/Email", "deniz@example.org");
    player.type("signInPanel/Password", "open sesame");
    player.tap("signInPanel/Submit");
    studio.shoot(player, "sign-in-refused");
    player.tap("signInPanel/Close");

    // Replies may now take up to 30 seconds, so that the shot catches the login still under way.
    player.route.maxLatency = 30s;
    player.tap("PanelLogin/Guest");
    studio.shoot(player, "logging-in");

    Player& iphone = studio.launchPlayer({.platform = Platform::Ios});
    studio.shoot(iphone, "login-ios");
    // This login ties the Facebook name to an account, so the guest who signs in with it below is
    // refused.
    logInWithFacebook(iphone, "Deniz Kaya");
    Player& guest = studio.launchPlayer();
    logInAsGuest(guest);
    tapFacebookInSettings(guest);
    signIn(guest, "Deniz Kaya");
    guest.waitFor("PanelLogin/Guest");
    studio.shoot(guest, "link-refused");
}

void tourLoginNotices(Studio& studio) {
    server::BackOffice& office = studio.newWorld({.titleData = {{"currentAndroidVersion", "99"}}}).backOffice();
    Player& player = studio.launchPlayer();
    logInAsGuest(player);
    studio.shoot(player, "update");
    player.tap("updateGameVersionPanel_canResume/Cancel");

    office.setBanned(accountId(player), true);
    player.restart();
    player.tap("PanelLogin/Guest");
    studio.shoot(player, "banned", 2s);

    office.setTitleData("minAndroidVersion", "99");
    Player& outdated = studio.launchPlayer();
    outdated.tap("PanelLogin/Guest");
    studio.shoot(outdated, "update-required", 2s);
}

}  // namespace vantorra::sim
