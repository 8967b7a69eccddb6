/*
 * Scripts what players do with one another, by mixing taps, direct calls into the client and the
 * operator's back office. The helpers run the world while they wait, so time passes for everybody
 * in it.
 */
#include "sim/SocialErrands.h"

#include <algorithm>

#include "app/Client.h"
#include "server/BackOffice.h"
#include "sim/Errands.h"
#include "sim/World.h"

namespace vantorra::sim {
namespace {

// Runs the world until the condition holds, and throws with the player's name and screen if the
// default patience runs out first.
void require(Player& player, const std::function<bool()>& holds, const std::string& what) {
    if (!player.world().runUntil(holds)) throw Failure(player.name() + " " + what + ": " + player.describeScreen());
}

}  // namespace

Player& enterLobbyAs(Player& player, const std::string& name) {
    logInWithFacebook(player, name);
    player.waitFor("PanelLobby");
    player.world().runFor(2s);
    // Comes after the two seconds, so that panels which opened meanwhile are closed as well.
    player.client().ui.CloseAllPanels();
    return player;
}

void makeFriends(Player& one, Player& other) {
    // Each direction is its own entry, so the loop runs once for either player. Both must be in
    // the same world.
    for (const auto& [player, added] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        one.world().backOffice().addFriend(accountId(*player), accountId(*added));
        player->client().friends.list.LoadFriendsFromCloud();
    }
    one.world().runFor(1s);
}

std::string friendRow(Player& player, const std::string& friendId) {
    const FriendDetailsController& friends = player.client().friends.list;
    require(
        player, [&] { return !friends.isLoading() && friends.find(friendId); }, "does not have that friend");
    // The pointer found minus the start of the array gives the row's index: the third friend, if
    // not blocked, is at `MyFriendsContent/2`.
    const auto index = friends.find(friendId) - friends.list()->friendsList.data();
    return (friends.isBlocked(friendId) ? "BlockedFriendContent/" : "MyFriendsContent/") + std::to_string(index);
}

void openCardFromLeaderboard(Player& player, const std::string& playerId) {
    player.tap("PanelLobby/Leaders");
    player.waitFor("leaderBoardPanel/Board/1");
    const auto& entries = player.client().friends.boards.standings(Board::AllTime)->entries;
    const auto place = std::ranges::find(entries, playerId, &PlayerIdentity::PlayFabID) - entries.begin();
    // Rows count from 1 and entries from 0, so the first entry is `Board/1`. The player must be on
    // the board.
    player.tap("leaderBoardPanel/Board/" + std::to_string(place + 1));
}

void inviteToTable(Player& player, const std::string& friendId) {
    player.tap("InviteFriendButton");
    player.tap(friendRow(player, friendId) + "/PlayTogether");
}

}  // namespace vantorra::sim
