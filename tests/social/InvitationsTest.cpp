/*
 * Follows an invitation to a table from the inviter's friend list to the friend's answer, sent by
 * chat or, where the title data switches it on, by push. The tests check which room is joined, how
 * a refusal travels back, when a client refuses without asking its player, and how many pushes may
 * go out. One fixture makes the two players friends first, while the parameterised one starts with
 * strangers and plays the same evening both ways. Pushes are observed in Ada's outgoing HTTP
 * bodies, so the hook must be set before she invites.
 */
#include "account/Levels.h"
#include "sim/TablePlay.h"
#include "support/TwoPlayers.h"

namespace vantorra::sim {
namespace {

const WorldOptions pushesOn{.titleData = {{"FIREBASE_CLOUD_MESSAGING_FOR_INVITE", "1"}}};

struct Invited : TwoPlayers {
    explicit Invited(WorldOptions options = {}) : TwoPlayers(std::move(options)) { makeFriends(ada, can); }

    // A single step to the right is enough because a fresh panel starts beside the private
    // setting. Returning only once the room is joined lets the caller invite straight away.
    static void openPrivateTable(Player& player) {
        player.tap("Ihaleli/OpenTable");
        player.tap("openTablePanel/Privacy/Right");
        player.tap("openTablePanel/Create");
        waitForRoom(player);
    }
};

struct InvitedByPush : Invited {
    InvitedByPush() : Invited(pushesOn) {}
};

struct Evening : TwoPlayers, testing::WithParamInterface<bool> {
    // GoogleTest sets the parameter before it builds the fixture, so GetParam can already be used
    // here.
    Evening() : TwoPlayers(GetParam() ? pushesOn : WorldOptions{}) {}
};

TEST_P(Evening, StrangersBecomeFriendsAndPlayAMatchAsPartners) {
    openCardFromLeaderboard(ada, canId);
    ada.tap("AddFriendBtn");
    can.tap("friendRequestPanel/Confirm");
    ada.tap("friendRequestResultPanel/Confirm");
    ada.tap("leaderBoardPanel/Close");

    int pushes = 0;
    ada.http.onSent = [&](const wire::HttpRequest& request) {
        pushes += request.body.find(wire::cloudFunction::sendPushToFriend) != std::string::npos;
    };
    ada.tap("PanelLobby/Friends");
    ada.tap(friendRow(ada, canId) + "/PlayTogether");
    while (ada.textOf("openTablePanel/Mode/Value") != "DUO") ada.tap("openTablePanel/Mode/Right");
    while (ada.textOf("openTablePanel/Privacy/Value") != "PRIVATE") ada.tap("openTablePanel/Privacy/Right");
    // Creating the table also invites the friend whose PlayTogether opened the panel; no further
    // tap is needed.
    ada.tap("openTablePanel/Create");
    can.tap("gameInvitationPanel/Confirm");
    ASSERT_TRUE(world.runUntil([&] { return can.client().table.PlayerSeatNumber().has_value(); }));
    EXPECT_EQ(pushes, GetParam() ? 1 : 0);
    EXPECT_TRUE(can.client().rooms.room()->name.starts_with(adaId));
    // In DUO the invited friend gets the seat opposite, which is why his balloon and the gift
    // button below carry the number 2.
    EXPECT_EQ(can.client().table.PlayerSeatNumber(), ada.client().table.PlayerSeatNumber()->partner());

    can.tap("chatBtn");
    can.tap("chatTabs/1");
    ada.waitFor("Balloon_2");
    EXPECT_EQ(ada.textOf("Balloon_2"), "HELLO!");

    // Read before the gift is sent, so the final sum has to take off its price of 300 too.
    const int before = world.backOffice().balance(adaId);
    ada.tap("sendGift_2");
    ada.tap("inGameGiftPanel/Gifts/5");
    ada.tap("inGameGiftPanel/Send");
    can.waitFor("Seat_0/GiftPrefab_0");

    std::vector<MatchOutcome> outcomes;
    for (Player* player : {&ada, &can})
        player->client().table.observer.matchSettled = [&](const MatchOutcome& match) { outcomes.push_back(match); };
    ada.tap("StartGameButton");
    world.eachFrame = [&] {
        for (Player* player : {&ada, &can}) tapTowardsMove(*player, world.random);
    };
    ASSERT_TRUE(world.runUntil([&] { return outcomes.size() == 2; }, 20min));
    world.runFor(2s);
    // The two outcomes can come in either order, so Ada's is picked by her seat.
    const MatchOutcome& match = outcomes[outcomes[0].ownSeat == ada.client().table.PlayerSeatNumber() ? 0 : 1];
    const int levelBonus =
        ada.client().account.profile.LEVEL > 1 ? levelUpBonus(ada.client().account.profile.LEVEL) : 0;
    // From 5000 coins, a lost match with a stake of 500 and no level bonus would leave 5000 - 300
    // - 500 = 4200.
    EXPECT_EQ(world.backOffice().balance(adaId), before - 300 - match.stake + match.prize + levelBonus);
}

INSTANTIATE_TEST_SUITE_P(Invitation, Evening, testing::Bool(),
                         [](const auto& info) { return info.param ? "ByPush" : "ByChat"; });

TEST_F(Invited, ABlockedFriendsInvitationNeverReachesHimStraightAfterALoginAndIsRefused) {
    can.tap("PanelLobby/Friends");
    can.tap(friendRow(can, adaId) + "/Profile");
    can.tap("BlockFriendBtn");
    can.waitForText("REMOVE BLOCK");
    // After a restart the block has to come from what the login loads, not from the memory of the
    // client that set it.
    can.restart();
    waitForLogin(can);
    world.runFor(2s);
    openPrivateTable(ada);
    inviteToTable(ada, canId);
    world.runFor(10s);
    EXPECT_FALSE(can.sees("gameInvitationPanel"));
    EXPECT_TRUE(ada.sees("friendRejectedInvitationPanel")) << "refused, as if by hand";
}

TEST_F(Invited, ARefusalReachesTheInviterWhateverHisRoomIsCalled) {
    playNow(ada, GameMode::Ihaleli);
    inviteToTable(ada, canId);
    can.tap("gameInvitationPanel/Cancel");
    ada.tap("friendRejectedInvitationPanel/Confirm");

    openPrivateTable(can);
    inviteToTable(ada, canId);
    ada.waitFor("friendRejectedInvitationPanel");
    // Can sits at a private table of his own now, so his client refuses without showing him the
    // panel.
    EXPECT_FALSE(can.sees("gameInvitationPanel"));
}

TEST_F(Invited, ARefusedInvitationLeavesTheOneOnScreenAlone) {
    Player& eve = enter("Eve Smith");
    openPrivateTable(ada);
    inviteToTable(ada, canId);
    can.waitFor("gameInvitationPanel");
    // Eve is no friend of Can's and quotes the version "old". Refusing her must not replace Ada's
    // room as the one that Confirm joins.
    whisper(eve, canId, "GameInvitation/elsewhere/Eve/old/Ihaleli");
    can.tap("gameInvitationPanel/Confirm");
    waitForRoom(can);
    EXPECT_EQ(can.client().rooms.room()->name, ada.client().rooms.room()->name);
}

TEST_F(Invited, AJoinThatFailsReturnsToTheLobby) {
    // The version is the client's own, so the invitation is shown and it is the join that fails,
    // for want of a room called "gone".
    whisper(ada, canId, "GameInvitation/gone/Ada/" + ada.client().account.remote.APP_VERSION() + "/Ihaleli");
    can.tap("gameInvitationPanel/Confirm");
    world.runFor(3s);
    waveAway(can);
    EXPECT_TRUE(world.runUntil([&] { return can.canTap("PanelLobby/Friends"); }));
}

TEST_F(Invited, NobodyIsInvitedOnceTheCreatePanelHasBeenDismissed) {
    ada.tap("PanelLobby/Friends");
    ada.tap(friendRow(ada, canId) + "/PlayTogether");
    ada.tap("openTablePanel/Close");
    // Can was chosen in the panel that was closed. If the choice outlived it, entering this table
    // would invite him.
    playNow(ada, GameMode::Ihaleli);
    world.runFor(4s);
    EXPECT_FALSE(can.sees("gameInvitationPanel"));
}

TEST_F(InvitedByPush, ItQuotesTheRoomAndWaitsForTheLoginToBeShownOnce) {
    std::string pushed;
    ada.http.onSent = [&](const wire::HttpRequest& request) { pushed += request.body; };
    // With his client not running, no chat message can reach Can and only the push is left.
    can.kill();
    openPrivateTable(ada);
    inviteToTable(ada, canId);
    world.runFor(1s);
    const wire::Room& room = *ada.client().rooms.room();
    // A stake of 250 and 4 deals would give "/Auction Game/250 chip/4 Turn/".
    const std::string terms = fmt::format("/Auction Game/{} chip/{} Turn/", *room.property(roomKey::stake).asInt(),
                                          *room.property(roomKey::deals).asInt());
    EXPECT_NE(pushed.find(terms), std::string::npos) << pushed;

    can.launch();
    can.tap("gameInvitationPanel/Cancel");
    // The invitation was answered after the first login, so a second login on the same device must
    // not bring it up again.
    tapFacebookInSettings(can);
    logInWithFacebook(can, "Can Demir");
    world.runFor(5s);
    EXPECT_FALSE(can.sees("gameInvitationPanel"));
}

TEST_F(InvitedByPush, ABlockedFriendsPushedInvitationNeverReachesHimAndIsRefused) {
    can.tap("PanelLobby/Friends");
    can.tap(friendRow(can, adaId) + "/Profile");
    can.tap("BlockFriendBtn");
    can.waitForText("REMOVE BLOCK");
    int pushes = 0;
    ada.http.onSent = [&](const wire::HttpRequest& request) {
        pushes += request.body.find(wire::cloudFunction::sendPushToFriend) != std::string::npos;
    };
    openPrivateTable(ada);
    inviteToTable(ada, canId);
    world.runFor(10s);
    // The push does go out; it is Can's client that holds it back and sends the refusal.
    EXPECT_EQ(pushes, 1);
    EXPECT_FALSE(can.sees("gameInvitationPanel"));
    EXPECT_TRUE(ada.sees("friendRejectedInvitationPanel")) << "refused, as if by hand";
}

TEST_F(InvitedByPush, FiveGoOutAndThenNoneForThreeHours) {
    can.kill();
    openPrivateTable(ada);
    world.runFor(1s);
    ada.client().lobby.waitingRoom.StopGameStartTimer();  // its end would take the invite button away
    // Tells whether the friend's button could be tapped. If it could not, the list is closed by
    // hand, so that the next call finds the invite button free again.
    const auto canInvite = [&] {
        ada.tap("InviteFriendButton");
        const std::string button = friendRow(ada, canId) + "/PlayTogether";
        world.runFor(1s);
        const bool isSent = ada.tryTap(button);
        if (!isSent) ada.tap("myFriendsPanel/Close");
        world.runFor(1s);
        return isSent;
    };
    for (int push = 0; push < 5; ++push) EXPECT_TRUE(canInvite());
    EXPECT_FALSE(canInvite());
    // The clock stands at just under three hours after the pushes here, and at just over three
    // once two more minutes are added.
    world.clock.advance(3h - 1min);
    EXPECT_FALSE(canInvite());
    world.clock.advance(2min);
    EXPECT_TRUE(canInvite());
}

}  // namespace
}  // namespace vantorra::sim
