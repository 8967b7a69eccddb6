/*
 * Photographs friends, leaderboards, invitations, gifts and chat, which all take more than one
 * account. `addRivals` fills the world with accounts and returns their ids, which `tourFriends`
 * uses to make friends and find rows. Scenes between two players go back and forth: one acts, and
 * the other waits for the panel this brings up before the shot. `tourChatAndGifts` also plays a
 * real match up to a fixed point and holds it there.
 */
#include <vector>

#include "app/Client.h"
#include "server/BackOffice.h"
#include "sim/Errands.h"
#include "sim/SocialErrands.h"
#include "sim/TablePlay.h"
#include "sim/shots/Tours.h"

namespace vantorra::sim {
namespace {

// An account to set up, with the figures to be written to the server for it.
struct Rival {
    /// Empty for a guest.
    std::string name;
    // The largest used here, 1,284,500,000, still fits a 32-bit `int`, which ends at
    // 2,147,483,647.
    int coins;
    int weekly;
};

/// Accounts with a history, whose games are closed again. The last have logged in latest.
std::vector<std::string> addRivals(Studio& studio, World& world) {
    // The order matters: `tourFriends` picks accounts by their index, and the clock steps below
    // depend on it too.
    const Rival rivals[] = {
        {"Abdurrahman Muhammed Karaosmanoğlu", 1'284'500'000, 8'400'000},
        {"Şükran Öztürk", 96'300'000, 12'750'000},
        {"", 7'450'000, 310'000},
        {"Jean-Baptiste de La Rochefoucauld", 2'180'000, 1'020'000},
        {"Emre Yıldız", 884'000, 96'500},
        {"Maximiliane Schwarzenberger", 412'700, 204'000},
        {"", 158'250, 41'000},
        {"Zeynep Nur Aydın", 73'900, 58'300},
        {"Can Demir", 36'400, 7'750},
        {"Elif Şahin", 18'050, 15'500},
    };
    std::vector<std::string> ids;
    for (const Rival& rival : rivals) {
        // Seven logins lie 205 minutes apart and the last three 4 minutes apart. Seen from the
        // last one, the first is then about 20 hours and 42 minutes old, the sixth 3 hours and 37
        // minutes, and the seventh 12 minutes.
        world.clock.advance(ids.size() < 7 ? 205min : 4min);
        Player& player = studio.launchPlayer();
        if (rival.name.empty())
            logInAsGuest(player);
        else
            logInWithFacebook(player, rival.name);
        player.client().backend.updateStatistics({{"BC_COIN", rival.coins}, {"BC_WEEKLY", rival.weekly}}, {});
        player.client().backend.updateUserData({{"NUM_PLAYED", "1284"}, {"NUM_WIN", "517"}, {"XP", "21500"}}, {});
        // Gives the two updates time to arrive before the client is killed.
        world.runFor(1s);
        ids.push_back(accountId(player));
        world.backOffice().setBalance(ids.back(), rival.coins);
        player.kill();
    }
    return ids;
}

void tourLeaderboards(Studio& studio, Player& player) {
    player.tap("PanelLobby/Leaders");
    studio.shoot(player, "leaderboard", 3s);
    player.tap("leaderBoardPanel/Board/2");
    studio.shoot(player, "player-card");
    player.tap("specificFriendPanel/Close");
    player.tap("leaderBoardPanel/Tab1");
    studio.shoot(player, "leaderboard-weekly", 3s);
    player.tap("leaderBoardPanel/QuestionMark");
    studio.shoot(player, "weekly-rules");
    player.tap("questionMarkPanel/Close");
    player.tap("leaderBoardPanel/Tab2");
    studio.shoot(player, "leaderboard-friends", 2s);
    player.tap("leaderBoardPanel/Close");
}

}  // namespace

void tourFriends(Studio& studio) {
    World& world = studio.newWorld();
    const std::vector<std::string> rivals = addRivals(studio, world);
    Player& player = enterLobbyAs(studio.launchPlayer(), "Deniz Kaya");
    // Less than the lowest weekly figure among the rivals, 7,750, so the player ranks below them
    // all.
    player.client().account.record.StoreStatsWeekly(3'000);
    player.tap("PanelLobby/Friends");
    studio.shoot(player, "friends-empty");
    player.tap("myFriendsPanel/Close");
    player.tap("PanelLobby/Profile");
    studio.shoot(player, "player-card-own");
    player.tap("specificFriendPanel/Close");

    // Indexes 1 and 4 are left out, so two of the ten rivals stay strangers.
    for (const std::size_t rival : {0, 2, 3, 5, 6, 7, 8, 9})
        world.backOffice().addFriend(accountId(player), rivals[rival]);
    player.tap("PanelLobby/Friends");
    studio.shoot(player, "friends", 2s);
    player.tap(friendRow(player, rivals[5]) + "/Profile");
    studio.shoot(player, "player-card-friend");
    player.tap("specificFriendPanel/Close");
    player.tap("myFriendsPanel/Close");
    tourLeaderboards(studio, player);

    Player& stranger = enterLobbyAs(studio.launchPlayer(), "Ayşe Gül Karahanoğlu");
    openCardFromLeaderboard(stranger, accountId(player));
    stranger.tap("AddFriendBtn");
    player.waitFor("friendRequestPanel");
    studio.shoot(player, "friend-request");
    player.tap("friendRequestPanel/Confirm");
    stranger.waitFor("friendRequestResultPanel");
    studio.shoot(stranger, "friend-accepted");
}

void tourChatAndGifts(Studio& studio) {
    Player& host = enterLobbyAs(studio.launchPlayer(), "Deniz Kaya");
    Player& guest = enterLobbyAs(studio.launchPlayer(), "Maximiliane Schwarzenberger");
    makeFriends(host, guest);
    playNow(host, GameMode::YeniEsli);
    inviteToTable(host, accountId(guest));
    guest.waitFor("gameInvitationPanel");
    studio.shoot(guest, "invitation");
    guest.tap("gameInvitationPanel/Confirm");

    host.waitUntilGone("friendsBanner");
    host.tap("sendGift_2");
    host.tap("inGameGiftPanel/Gifts/0");
    studio.shoot(host, "gifts", 300ms);
    host.tap("inGameGiftPanel/Tab1");
    studio.shoot(host, "gifts-fun", 300ms);
    host.tap("inGameGiftPanel/Tab2");
    studio.shoot(host, "gifts-precious", 300ms);
    host.tap("inGameGiftPanel/Gifts/14");
    host.tap("inGameGiftPanel/Send");
    guest.tap("sendGift_2");
    guest.tap("inGameGiftPanel/Gifts/0");
    guest.tap("inGameGiftPanel/Send");

    World& world = host.world();
    const auto isTrickUnderWay = [&] {
        const TableStatus status = host.client().table.status().value();
        return status.phase == Phase::Play && status.trick > 1 && status.isOwnMove;
    };
    // The guest moves whenever it can, but the host stops once the condition holds. As that
    // includes its own turn, the match then stands still and waits for it, and the table does not
    // change under the shots that follow.
    world.eachFrame = [&] {
        tapTowardsMove(guest, world.random);
        if (!isTrickUnderWay()) tapTowardsMove(host, world.random);
    };
    if (!world.runUntil(isTrickUnderWay, 3min)) throw Failure("the match never reached its second trick");
    // The callback refers to locals of this function, and the world may outlive them, so it must
    // not stay set. It would also go on playing for the guest during the chat.
    world.eachFrame = {};

    host.tap("chatBtn");
    host.tap("chatTabButtons/2");
    studio.shoot(host, "quick-chat", 400ms);
    guest.tap("chatBtn");
    guest.tap("chatTabs/2");
    host.tap("chatTabs/2");
    studio.shoot(host, "chat-and-gifts");
    studio.shoot(guest, "chat-and-gifts-partner", 0s);
    guest.tap("ProfilePicture_2");
    studio.shoot(guest, "player-card-seat");
}

}  // namespace vantorra::sim
