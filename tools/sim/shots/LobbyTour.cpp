/*
 * Leads one guest through the lobby, with a shot at each stop. `visitSettings` closes both of its
 * panels again, so that the back press after it brings up the question about quitting. The bad
 * connection and the days of restarts come last.
 */
#include "sim/Errands.h"
#include "sim/shots/Studio.h"
#include "sim/shots/Tours.h"

namespace vantorra::sim {
namespace {

void visitSettings(Studio& studio, Player& player) {
    player.tap("PanelLobby/Menu");
    studio.shoot(player, "settings");
    player.tap("settingsPanel/Language");
    studio.shoot(player, "language");
    player.tap("languageSelectionPanel/Close");
    player.tap("settingsPanel/Close");
}

void loseConnection(Studio& studio, Player& player) {
    player.setOffline(true);
    studio.shoot(player, "reconnecting");
    player.setOffline(false);
    // With both ends set, the latency cannot fall below 500 ms. It is not set back here.
    player.route.minLatency = player.route.maxLatency = 500ms;
    player.waitFor("pingWarningPanel", 30s);
    studio.shoot(player, "slow-connection");
}

void becomeARegular(Studio& studio, Player& player) {
    constexpr int mostDays = 10;
    // The loop may also end after ten days without the box, and the wait below then decides.
    for (int day = 0; day < mostDays && !player.sees("rateBox"); ++day) {
        player.world().clock.advance(24h);
        player.restart();
        player.world().runFor(1s);
    }
    player.waitFor("rateBox");
    studio.shoot(player, "rate");
}

}  // namespace

void tourLobby(Studio& studio) {
    Player& player = studio.launchPlayer();
    logInAsGuest(player);
    studio.shoot(player, "lobby");
    for (const std::string variant : {"ihalesiz", "esli", "gommeli"}) {
        player.drag("gameModesScrollView", {-400, 0});
        studio.shoot(player, "lobby-" + variant);
    }
    visitSettings(studio, player);
    player.pressBack();
    studio.shoot(player, "quit");
    player.tap("quitAlert/Cancel");
    loseConnection(studio, player);
    becomeARegular(studio, player);
}

}  // namespace vantorra::sim
