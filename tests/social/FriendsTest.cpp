/*
 * Runs two or more simulated clients against one backend and chat service to test friend requests,
 * blocks, friend lists, leaderboards, player cards and lost or doubled connections. A test acts on
 * one client through taps or whispers, lets the world run, and reads the other screen, the lists
 * or the profile. Failures come from losing chosen requests or cutting a link, and an empty fate
 * lets requests through again. The suite names are aliases of one fixture, so they group the tests
 * but change nothing in the set-up.
 */
#include <algorithm>

#include "platform/engine/Text.h"
#include "platform/services/ChatClient.h"
#include "server/chat/ChatService.h"
#include "support/TwoPlayers.h"

namespace vantorra::sim {
namespace {

using Friendship = TwoPlayers;
using Leaderboards = TwoPlayers;
using ChatService = TwoPlayers;

// Reloads the list from the cloud before looking, so the answer does not rest on what the client
// already held. Each call moves the world on by one second.
bool lists(Player& player, const std::string& friendId) {
    player.client().friends.list.LoadFriendsFromCloud();
    player.world().runFor(1s);
    return player.client().friends.list.find(friendId) != nullptr;
}

TEST_F(Friendship, BeginsOnALeaderboardAtTheSecondTimeOfAsking) {
    openCardFromLeaderboard(ada, canId);
    ada.tap("AddFriendBtn");
    can.waitForText("Ada WANTS TO BE YOUR FRIEND!");
    can.tap("friendRequestPanel/Cancel");
    ada.waitForText("Can REJECTED YOUR FRIEND REQUEST!");
    ada.tap("friendRequestResultPanel/Confirm");
    // A refusal must leave both sides without the other, so both lists are looked at.
    EXPECT_FALSE(lists(ada, canId) || lists(can, adaId));

    ada.tap("leaderBoardPanel/Close");
    openCardFromLeaderboard(ada, canId);
    ada.tap("AddFriendBtn");
    can.tap("friendRequestPanel/Confirm");
    ada.tap("friendRequestResultPanel/Confirm");
    EXPECT_TRUE(lists(ada, canId) && lists(can, adaId));

    // Can is a friend by now and Ada is herself, so neither card may offer to add its player.
    for (const std::string& noStranger : {canId, adaId}) {
        ada.tap("leaderBoardPanel/Close");
        openCardFromLeaderboard(ada, noStranger);
        // The button's absence proves something only after late answers have had time to arrive.
        world.runFor(1s);
        EXPECT_FALSE(ada.sees("AddFriendBtn"));
        ada.tap("specificFriendPanel/Close");
    }
}

TEST_F(Friendship, TheBackKeyPutsARequestAwayUnanswered) {
    openCardFromLeaderboard(ada, canId);
    ada.tap("AddFriendBtn");
    can.waitFor("friendRequestPanel");
    can.pressBack();
    world.runFor(3s);
    // Ada sees no result panel because putting the request away sends her neither a yes nor a no.
    EXPECT_FALSE(can.sees("friendRequestPanel") || ada.sees("friendRequestResultPanel"));
}

TEST_F(Friendship, CannotBeForged) {
    const std::string eveId = accountId(enter("Eve Smith"));
    // Ada has asked for nothing, so even the complete acceptance must be ignored. The other texts
    // lack fields or make no sense coming from another player.
    for (const std::string& text : {"FriendRequestAccept/" + canId + "/Can", std::string("FriendRequestReject/Can"),
                                    std::string("FriendRequest/Can"), std::string("GameInvitation/room/Can/21"),
                                    std::string("GameReject"), std::string("DEVICE_ID/other"), std::string()}) {
        whisper(can, adaId, text);
        EXPECT_EQ(ada.client().ui.topDialog(), nullptr) << text;
    }
    EXPECT_FALSE(lists(ada, canId));

    // Can puts Eve's id into his own request. Confirming it makes Ada a friend of Can, the real
    // sender, and not of the id in the text.
    whisper(can, adaId, "FriendRequest/Eve/" + eveId);
    ada.tap("friendRequestPanel/Confirm");
    world.runFor(1s);
    EXPECT_TRUE(lists(ada, canId));
    EXPECT_FALSE(lists(ada, eveId));
}

TEST_F(Friendship, ABlockMovesTheRowAndIsUndoneIfItFails) {
    makeFriends(ada, can);
    ada.tap("PanelLobby/Friends");
    ada.tap(friendRow(ada, canId) + "/Profile");
    loseRequests(ada, wire::path::friendTags);
    ada.tap("BlockFriendBtn");
    ada.tap("youCantRemoveFaceFriendsPanel/Confirm");
    // The change of tag was lost, so the button must offer the block again and the row must stay
    // among the friends.
    EXPECT_EQ(ada.textOf("BlockFriendBtn"), "BLOCK");
    ada.tap("specificFriendPanel/Close");
    ada.waitFor("MyFriendsContent/0");

    ada.http.fate = {};
    ada.tap(friendRow(ada, canId) + "/Profile");
    ada.tap("BlockFriendBtn");
    EXPECT_EQ(ada.textOf("BlockFriendBtn"), "REMOVE BLOCK");
    ada.tap("specificFriendPanel/Close");
    EXPECT_FALSE(ada.sees("MyFriendsContent/0"));
    ada.tap("myFriendsPanel/Tab1");
    ada.tap("BlockedFriendContent/0/PlayTogether");
    ada.waitFor("warningYouAlreadyBlockedPanel");
}

TEST_F(Friendship, StaysWithItsAccountWhenAnotherLogsInOnTheDevice) {
    makeFriends(ada, can);
    tapFacebookInSettings(ada);
    // With the new account's list unable to load, any row on screen could only be left over from
    // Ada's account.
    loseRequests(ada, wire::cloudFunction::loadFriendList);
    logInWithFacebook(ada, "Deniz Kaya");
    ASSERT_NE(accountId(ada), adaId);
    ada.tap("PanelLobby/Friends");
    ada.waitForText("could not be loaded");
    EXPECT_FALSE(ada.sees("MyFriendsContent/0"));
}

TEST_F(Friendship, TheListPutsTheLatestLoginFirstAndSurvivesAFailedReload) {
    // Makes Can's last login 31 minutes older than Eve's, which decides both the order of the rows
    // and who can be asked to play.
    world.clock.advance(31min);
    Player& eve = enter("Eve Smith");
    makeFriends(ada, can);
    makeFriends(ada, eve);
    ada.tap("PanelLobby/Friends");
    const std::string canRow = friendRow(ada, canId);
    const std::string eveRow = friendRow(ada, accountId(eve));
    world.runFor(1s);
    const Node& scene = ada.client().engine.root();
    // Smaller y is higher on the screen, so Eve's row stands above Can's.
    EXPECT_LT(scene.find(eveRow)->worldPosition().y, scene.find(canRow)->worldPosition().y);
    EXPECT_TRUE(ada.canTap(eveRow + "/PlayTogether"));
    EXPECT_FALSE(ada.canTap(canRow + "/PlayTogether"));

    loseRequests(ada, wire::cloudFunction::loadFriendList);
    // Pulling the list down reloads it. When that fails the old rows must stay and the spinner
    // must go.
    ada.drag("MyFriendsContent", {0, 400});
    ada.waitForText("could not be loaded");
    ada.waitFor(canRow);
    EXPECT_FALSE(ada.sees("MyFriendsContent/Spinner"));
}

TEST_F(Leaderboards, ShowTheOwnRankAndFetchOnlyTheAllTimeBoardOnce) {
    ada.client().account.record.StoreStatsWeekly(700);
    can.client().account.record.StoreStatsWeekly(1500);
    int fetches = 0;
    ada.http.onSent = [&](const wire::HttpRequest& request) {
        fetches += request.body.find(wire::cloudFunction::loadLeaderboardGlobal) != std::string::npos;
    };
    ada.tap("PanelLobby/Leaders");
    for (const char* tab : {"Tab1", "Tab0", "Tab1"}) {
        ada.waitFor("Board/2");
        ada.tap(std::string("leaderBoardPanel/") + tab);
    }
    ada.waitFor("Board/2");
    // Four boards are shown, the opening one and three tabs, but only three requests go out
    // because the all-time board is not fetched a second time.
    EXPECT_EQ(fetches, 3);
    EXPECT_EQ(ada.textOf("Board/1/Name"), "Can");
    EXPECT_EQ(ada.textOf("Board/2/Name"), "Ada Lale");
    EXPECT_EQ(ada.textOf("PLAYER/Rank"), "2.");
    EXPECT_EQ(ada.client().account.profile.BC_WEEKLY, 700);

    ada.tap("leaderBoardPanel/Tab2");
    ada.waitFor("Board/3");
    EXPECT_TRUE(ada.canTap("Board/1"));
    EXPECT_FALSE(ada.canTap("Board/2"));
}

TEST_F(Leaderboards, ShowEveryNameOnOneLineUpToTheAmount) {
    enter("Abdurrahman Muhammed Karaosmanoğlu");
    ada.tap("PanelLobby/Leaders");
    ada.waitFor("Board/3");
    int names = 0;
    for (const std::string row : {"Board/1", "Board/2", "Board/3"}) {
        const Node& board = *ada.client().engine.root().find(row);
        const auto* name = board.find<Text>("Name");
        // The comparison adds 1 for a match, so the count after the loop proves that the long name
        // really was among the rows measured.
        names += name->text() == "Abdurrahman Muhammed";
        EXPECT_EQ(name->layout().lines.size(), 1U) << name->text();
        EXPECT_FALSE(name->overflows()) << name->text();
        EXPECT_LT(name->worldRect().right, board.find("Gold/Coin")->worldRect().left) << name->text();
    }
    EXPECT_EQ(names, 1);
}

TEST_F(Leaderboards, ComeBackAfterAFailureAndNeverDoubleTheirRows) {
    loseRequests(ada, "loadLeaderboard");
    ada.tap("PanelLobby/Leaders");
    ada.waitForText("could not be loaded");
    EXPECT_FALSE(ada.sees("Board/Spinner"));

    ada.http.fate = {};
    // Answers may now take up to 150 ms, so those to the quick taps below can overlap. Two
    // accounts must still give two rows, not two for each answer.
    ada.route.maxLatency = 150ms;
    for (const char* tab : {"Tab0", "Tab2", "Tab0", "Tab0"}) ada.tap(std::string("leaderBoardPanel/") + tab);
    world.runFor(6s);
    EXPECT_EQ(ada.client().engine.root().find("Board/1")->parent()->childCount(), 2U);

    loseRequests(ada, "loadLeaderboard");
    ada.drag("leaderBoardPanel/Board", {0, 400});
    ada.waitForText("could not be loaded");
    EXPECT_TRUE(ada.sees("Board/2"));
    EXPECT_TRUE(ada.canTap("leaderBoardPanel/Tab1"));
}

TEST_F(Leaderboards, ALateAnswerNeverFillsAnotherPlayersCard) {
    world.backOffice().setUserData(canId, "NUM_PLAYED", "8");
    world.backOffice().setUserData(canId, "NUM_WIN", "3");
    openCardFromLeaderboard(ada, canId);
    // 3 wins in 8 games are 37.5 percent.
    ada.waitForText("%37.5");

    PlayerCard& card = ada.client().friends.card;
    // The world does not run between these two calls, so Can's figures arrive when the card
    // already belongs to Ada. They must be dropped, which leaves her own rate of 0.0.
    card.LoadLeaderBoardsPlayer({.PlayFabID = canId, .fullName = "Can"});
    card.LoadMyInfo();
    world.runFor(2s);
    EXPECT_EQ(ada.textOf("WinRate"), "%0.0");
    ada.tap("changeFacebookPhotoStateButton");
    EXPECT_EQ(ada.client().photo.state(), PhotoState::Hidden);
    EXPECT_EQ(ada.textOf("changeFacebookPhotoStateButton"), "OPEN PHOTO");
}

TEST_F(ChatService, ASecondDeviceLogsTheFirstOut) {
    playNow(ada, GameMode::Ihaleli);
    Player& tablet = enter("Ada Lale Kaya");
    ada.waitForText("logged in from a different device");
    // Gives the first device time to leave its room as well, since losing the login alone would
    // keep it at the table.
    world.runFor(20s);
    EXPECT_FALSE(ada.client().account.profile.isLoggedIn());
    EXPECT_FALSE(ada.client().rooms.inRoom());
    EXPECT_TRUE(tablet.client().account.profile.isLoggedIn());

    // The logged-out device keeps quiet on the chat service when its room link comes back.
    ada.roomLink.cut();
    world.runFor(20s);
    EXPECT_TRUE(tablet.client().account.profile.isLoggedIn());
}

TEST_F(ChatService, ACoinNoticeAddsOnlyWhatTheBackendHasAlsoAfterALostConnection) {
    const int before = ada.client().account.profile.BC_COIN;
    ada.chatLink.cut();
    world.runFor(10s);
    world.backOffice().setBalance(adaId, before + 7);
    // The notice speaks of 21 coins but the backend holds only 7 more. The profile must end at the
    // backend's balance, not at the sum in the text.
    whisper(can, adaId, "GIFTCHIP/Can/21");
    EXPECT_EQ(ada.client().account.profile.BC_COIN, before + 7);
}

TEST_F(ChatService, ALinkOneTooManyOfTheAccountsWaitsLongerEachTimeAndComesInOnceAPlaceIsFree) {
    // Links of Ada's other devices hold every place of her account, as those of devices not yet known to be gone do.
    ada.chatLink.cut();
    Log log;
    std::vector<std::unique_ptr<Link>> links;
    // Declared after the links, and so destroyed before them, because each client works on a link
    // it does not own.
    std::vector<std::unique_ptr<ChatClient>> others;
    for (std::size_t i = 0; i < server::ChatService::maxLinksPerAccount; ++i) {
        links.push_back(world.server().makeLink("elsewhere.example"));
        others.push_back(std::make_unique<ChatClient>(*links.back(), log));
        others.back()->connect(ada.client().backend.sessionTicket());
    }
    // The world knows nothing of these clients, so they must be updated by hand in each frame or
    // they would not connect.
    world.eachFrame = [&] {
        for (const auto& other : others) other->update(World::frame);
    };
    world.runFor(5min);
    ASSERT_TRUE(std::ranges::all_of(others, &ChatClient::isConnected));
    EXPECT_FALSE(ada.client().chat.isConnected());
    // The tries come at about 5 s, 65 s and 185 s after the cut. The next wait is longer than two
    // minutes and so ends beyond the 5 minutes that were run.
    EXPECT_EQ(ada.chatLink.openings(), 4) << "the cut link's, then after 5 s, a minute more and two more";

    others.back()->disconnect();
    world.runFor(5min);
    EXPECT_TRUE(ada.client().chat.isConnected());
    EXPECT_EQ(ada.chatLink.openings(), 5);
    // A link lost once it was in comes back as soon as ever.
    ada.chatLink.cut();
    // Ten seconds cover the first wait of 5 s but not the one of a minute, so this passes only if
    // the wait was reset by the successful connection.
    world.runFor(10s);
    EXPECT_TRUE(ada.client().chat.isConnected());
}

}  // namespace
}  // namespace vantorra::sim
