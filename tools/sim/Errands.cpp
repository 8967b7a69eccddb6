#include "sim/Errands.h"

#include "app/Client.h"
#include "sim/World.h"
#include "wire/Http.h"

namespace vantorra::sim {

void logInAsGuest(Player& player) {
    player.tap("PanelLogin/Guest");
    waitForLogin(player);
}

void logInWithFacebook(Player& player, const std::string& name) {
    player.tap("PanelLogin/Facebook");
    signIn(player, name);
    waitForLogin(player);
}

void signIn(Player& player, const std::string& name) {
    std::string mailbox = wire::escapeUrl(name);
    std::erase(mailbox, '%');
    player.type("signInPanel/Email", mailbox + "@example.org");
    player.type("signInPanel/Password", "open sesame");
    player.type("signInPanel/Name", name);
    player.tap("signInPanel/Submit");
}

void waitForLogin(Player& player) {
    if (!player.world().runUntil([&] { return player.client().account.profile.isLoggedIn(); }))
        throw Failure(player.name() + " was not logged in: " + player.describeScreen());
    player.world().runFor(1s);
}

std::string accountId(const Player& player) {
    return player.client().account.profile.PLAYFAB_ID;
}

}  // namespace vantorra::sim
