/*
 * Strings taps and waits together into the errands that tests and tours share: logging in,
 * choosing a variant, getting to a table, and coming back after an absence. Each works through a
 * `Player`, and the waits let his whole world run until the game has answered or patience ends in
 * a `Failure`. The errands for the lobby expect him to be there already.
 */
#include "sim/Errands.h"

#include "app/Client.h"
#include "lobby/tables/TableChoices.h"
#include "lobby/view/ModeCard.h"
#include "sim/World.h"
#include "wire/Http.h"

namespace vantorra::sim {

void logInAsGuest(Player& player) {
    player.tap(guestButton);
    waitForLogin(player);
}

void logInWithFacebook(Player& player, const std::string& name) {
    player.tap("PanelLogin/Facebook");
    signIn(player, name);
    waitForLogin(player);
}

void signIn(Player& player, const std::string& name) {
    std::string mailbox = wire::escapeUrl(name);
    // The address needs plain characters, so the escapes stay as bare digits: a space escaped as
    // %20 leaves 20 in the mailbox.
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

void tapFacebookInSettings(Player& player) {
    player.tap("PanelLobby/Menu");
    player.tap("settingsPanel/Facebook");
}

void tapOnVariant(Player& player, GameMode mode, const std::string& button) {
    const std::string target = std::string(ModeCard::nodeName(mode)) + "/" + button;
    const auto pageOf = [](GameMode shown) { return std::ranges::find(playableModes, shown); };
    // The lobby turns back to its first variant whenever it is entered anew, as after a lost connection, and
    // then he swipes again.
    const auto isInReach = [&] {
        // On its days the offer opens over the first lobby, and is put away first.
        if (player.sees("discountPanel")) player.tryTap("discountPanel/Close");
        // The signed distance between two places in `playableModes`. From place 0 to place 2 it is
        // 2: each pass drags one card to the left and asks again, so the distance goes to 1 and
        // then to 0. Only its sign sets the drag, because one drag turns one page.
        const auto swipes = pageOf(mode) - pageOf(player.client().lobby.screen.selectedMode());
        if (swipes != 0 && player.canTap("gameModesScrollView")) {
            player.drag("gameModesScrollView", {(swipes > 0 ? -0.6f : 0.6f) * ModeCard::fixedSize.x, 0});
            // Gives the page time to settle before the next pass reads the selected mode. This
            // condition thus moves the world itself, besides the frames that `runUntil` runs.
            player.world().runFor(500ms);
        }
        return player.canTap(target);
    };
    // Out of reach all that time, the tap fails with what the screen shows.
    const bool isReached = player.world().runUntil(isInReach);
    // After a wait in vain one frame is enough, as a second full wait would only delay the
    // failure.
    player.tap(target, isReached ? Player::patience : World::frame);
}

void playNow(Player& player, GameMode mode) {
    tapOnVariant(player, mode, "PlayNow");
    waitForRoom(player);
}

void openTable(Player& player, GameMode mode, int deals) {
    // The loop below taps until the dialog shows `deals`, so it can end only for a number on
    // offer.
    if (std::ranges::find(selectableRoundList, deals) == selectableRoundList.end()) {
        Client& client = player.client();
        client.lobby.matchmaker.createTable(
            {.mode = mode, .stake = client.account.remote.MIN_START_COIN, .deals = deals});
        return waitForRoom(player);
    }
    tapOnVariant(player, mode, "OpenTable");
    while (player.textOf("openTablePanel/Deals/Value") != std::to_string(deals))
        player.tap("openTablePanel/Deals/Right");
    player.tap("openTablePanel/Create");
    waitForRoom(player);
}

void hostTournament(Player& player) {
    player.client().tournament.isTournamentModeActive = true;
    player.client().rooms.createRoom("", {.maxPlayers = TournamentManager::tournamentPlayerSize,
                                          .properties = tournamentQuery().expectedProperties});
    waitForRoom(player);
}

// A room that closed at once counts as an arrival too, so a caller cannot take it for granted that
// the player is still in one.
void waitForRoom(Player& player) {
    // A room whose master is just leaving can close again within the frame of his arrival.
    const auto hasArrived = [&] { return player.client().rooms.inRoom() || player.sees("roomClosedNotification"); };
    if (!player.world().runUntil(hasArrived))
        throw Failure(player.name() + " reached no table: " + player.describeScreen());
}

bool isInLobby(const Player& player) {
    return player.canTap("PanelLobby/Menu");
}

void comeBackAfter(Player& player, std::chrono::minutes absence) {
    player.kill();
    player.world().clock.advance(absence);
    player.launch();
    // Two seconds show whether the game logs him in by itself. If it does not, he has to tap the
    // guest button again.
    if (player.world().runUntil([&] { return player.client().account.profile.isLoggedIn(); }, 2s))
        return waitForLogin(player);
    logInAsGuest(player);
}

std::string accountId(const Player& player) {
    return player.client().account.profile.PLAYFAB_ID;
}

}  // namespace vantorra::sim
