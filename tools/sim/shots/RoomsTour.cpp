/*
 * Photographs the tables a player can open or search for, the prize wheel and the tournament. Each
 * tour starts from a fresh guest in the lobby, and further guests supply what the first one is to
 * find. The table tour empties its player's purse at the very end, since the steps before it need
 * the coins.
 */
#include "app/Client.h"
#include "sim/Errands.h"
#include "sim/shots/Studio.h"
#include "sim/shots/Tours.h"

namespace vantorra::sim {
namespace {

Player& guest(Studio& studio) {
    Player& player = studio.launchPlayer();
    logInAsGuest(player);
    return player;
}

void step(Player& player, const std::string& row, int times) {
    for (int count = 0; count < times; ++count) player.tap(row + "/Right");
}

}  // namespace

void tourRooms(Studio& studio) {
    Player& player = guest(studio);
    player.tap("Ihaleli/OpenTable");
    step(player, "openTablePanel/Stake", 2);
    step(player, "openTablePanel/Deals", 2);
    studio.shoot(player, "create-table");
    player.tap("openTablePanel/Close");

    player.tap("Ihaleli/SearchTable");
    studio.shoot(player, "search-empty", 2s);
    // Each round brings a new host, whose table lies 3, 0, 2 or 1 steps up in both stake and
    // deals, so the search has four of them to list.
    for (const int stakeSteps : {3, 0, 2, 1}) {
        Player& host = guest(studio);
        host.tap("Ihaleli/OpenTable");
        step(host, "openTablePanel/Stake", stakeSteps);
        step(host, "openTablePanel/Deals", stakeSteps);
        host.tap("openTablePanel/Create");
    }
    player.tap("searchTablePanel/Search");
    studio.shoot(player, "search", 2s);

    step(player, "searchTablePanel/Stake", 4);
    player.tap("searchTablePanel/Search");
    player.tap("searchTablePanel/0/Join");
    studio.shoot(player, "high-stake");
    player.tap("SearchRoomHighPriceWarningPanel/Cancel");
    player.tap("searchTablePanel/Close");

    AccountDataScript& account = player.client().account;
    // The change is the whole balance with its sign turned, so 5,000 coins would be booked as
    // -5,000.
    account.SaveCoinState(-account.profile.BC_COIN, true);
    player.world().runFor(1s);
    player.tap("Ihaleli/OpenTable");
    studio.shoot(player, "need-coins");
}

void tourWheel(Studio& studio) {
    Player& player = guest(studio);
    comeBackAfter(player, 24h);
    player.waitFor("wheelOfFortunePanel");
    studio.shoot(player, "wheel");
    player.tap("wheelOfFortunePanel/Spin");
    player.waitFor("wheelOfFortunePanel/Collect");
    studio.shoot(player, "wheel-prize", 2s);
    player.tap("wheelOfFortunePanel/Collect");
    player.world().clock.advance(25h);
    player.waitFor("localNotification");
    studio.shoot(player, "reminder");
}

void tourTournament(Studio& studio) {
    // The setting is made before the first launch in this world, so the lobby has the button from
    // the start.
    studio.newWorld().config.showTournamentButton = true;
    Player& player = guest(studio);
    player.tap("PanelLobby/Tournament");
    studio.shoot(player, "tournament-none");
    // The host is a second guest; the first one then taps the same button again to see the
    // difference.
    hostTournament(guest(studio));
    player.tap("PanelLobby/Tournament");
    studio.shoot(player, "tournament", 4s);
}

}  // namespace vantorra::sim
