/*
 * Plays two clients at one simulated table and checks how chat sentences, gifts and player cards
 * look on each screen. Node numbers count seats from the viewer's own, so one seat carries a
 * different number on each client. A tap goes in on one client, the world runs while the message
 * travels, and the result is read from the other client's nodes or from the back office. The
 * fixture stops the start timer, so tests that need a running match call startMatch.
 */
#include "platform/engine/Button.h"
#include "sim/TablePlay.h"
#include "support/TwoPlayers.h"

namespace vantorra::sim {
namespace {

/// Ada in seat 0 and Can in seat 1, to her right, at a table that waits for her to start it.
struct AtTheTable : TwoPlayers {
    AtTheTable() {
        playNow(ada, GameMode::Gommeli);
        playNow(can, GameMode::Gommeli);
        ada.client().lobby.waitingRoom.StopGameStartTimer();
        world.runFor(2s);
    }

    void startMatch() {
        ada.client().table.InGameScriptStartNewGame();
        // Waits on Can's client, so the start has reached the other player too. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(world.runUntil([&] { return can.client().table.status()->phase == Phase::Dealing; }));
    }

    static void sendGift(Player& player, const std::string& button, const std::string& tab, const std::string& gift) {
        for (const std::string& node : {button, "inGameGiftPanel/" + tab, "Gifts/" + gift}) player.tap(node);
        player.tap("inGameGiftPanel/Send");
    }
};

TEST_F(AtTheTable, ASentenceIsReadInEachPlayersLanguageAndTheNextHasToWait) {
    can.client().texts.SelectLanguage(0);
    can.client().settings.close();
    ada.tap("chatBtn");
    ada.tap("chatTabButtons/2");
    ada.tap("chatTabs/4");
    can.waitFor("Balloon_3");
    // Ada's seat 0 seen from seat 1 is (0 - 1 + 4) % 4 = 3, while in her own view she is 0.
    EXPECT_EQ(can.textOf("Balloon_3"), "ÇIKIYORUM");
    EXPECT_EQ(ada.textOf("Balloon_0"), "I'M LEAVING");

    ada.tap("chatBtn");
    ada.tap("chatTabs/0");
    ada.waitFor("cantSendMsjYetPanel");
    world.runFor(5s);
    EXPECT_FALSE(can.sees("Balloon_3"));
    ada.tap("chatTabs/0");
    can.waitFor("Balloon_3");
}

TEST_F(AtTheTable, CallsFromAnotherSeatOrOutOfRangeDrawNothing) {
    using Arguments = wire::Value::Array;
    RoomClient& rooms = can.client().rooms;
    // Can holds seat 1. The calls that start with 0, 3 or -1 name a seat that is not his; the
    // others have an index out of range, a wrong type or too few arguments.
    for (const Arguments& arguments :
         {Arguments{0, 0, 0}, {3, 0, 0}, {-1, 0, 0}, {1, 4, 0}, {1, 0, 4}, {1, "x", 0}, {1}})
        rooms.rpc("SendChat", RpcTarget::All, arguments);
    for (const Arguments& arguments :
         {Arguments{0, 0, 0, true}, {1, 3, 0, true}, {1, 0, 18, true}, {1, 0, -1, true}, {1}})
        rooms.rpc("SendGift", RpcTarget::AllViaServer, arguments);
    world.runFor(1s);
    for (const Node* node : ada.client().engine.root().descendants())
        EXPECT_FALSE(node->name().starts_with("Balloon_") || node->name().starts_with("GiftPrefab_")) << node->path();
}

TEST_F(AtTheTable, AGiftReplacesTheLastAndEverybodySeesItsPriceGo) {
    sendGift(can, "sendGift_3", "Tab2", "14");
    world.runFor(2s);
    sendGift(can, "sendGift_3", "Tab2", "12");
    world.runFor(2s);
    const Node& holder = *ada.client().engine.root().find("Seat_0/Gift");
    ASSERT_EQ(holder.childCount(), 1U);
    EXPECT_EQ(holder.find<Image>("GiftPrefab_0")->asset(), "gifts/tulip");
    // The two gifts cost 1500 together, so 5000 - 1500 = 3500 is left, and receiving them costs
    // Ada nothing.
    EXPECT_EQ(world.backOffice().balance(canId), 3500);
    EXPECT_EQ(world.backOffice().balance(adaId), 5000);
    EXPECT_EQ(can.textOf("Seat_0/GoldLabel"), "3,5K");
    EXPECT_EQ(ada.textOf("Seat_1/GoldLabel"), "3,5K");

    ada.client().table.onBackToLobby(true);
    world.runFor(1s);
    EXPECT_EQ(holder.childCount(), 0U);
}

TEST_F(AtTheTable, CoinsThatAreSpentButNotYetBookedBuyNoSecondGift) {
    can.tap("sendGift_3");
    can.tap("inGameGiftPanel/Tab2");
    can.tap("Gifts/16");
    world.runFor(1s);
    can.tryTap("inGameGiftPanel/Send");
    can.client().gifts.SelectPlayerToGift(Slot::Left);
    // Pins the moment when the gift is sent but the profile still holds all 5000 coins; the next
    // gift's button must already count them as spent.
    ASSERT_EQ(can.client().account.profile.BC_COIN, 5000);
    EXPECT_FALSE(can.client().engine.root().find<Button>("Gifts/12")->isInteractable());
    world.runFor(2s);
    EXPECT_EQ(world.backOffice().balance(canId), 0);
}

TEST_F(AtTheTable, APlayerWhoComesBackSeesTheGiftsAgain) {
    sendGift(ada, "sendGift_1", "Tab0", "0");
    startMatch();
    world.runFor(5s);
    can.restart();
    // Ada keeps playing while Can's client starts anew, so the match can move on without him.
    world.eachFrame = [&] { tapTowardsMove(ada, world.random); };
    can.waitFor("Seat_0/GiftPrefab_0", 60s);
}

TEST_F(AtTheTable, ASeatOpensItsPlayersCardOnceTheMatchRuns) {
    ada.tap("ProfilePicture_1");
    EXPECT_FALSE(ada.sees("specificFriendPanel"));
    startMatch();
    ada.tap("ProfilePicture_3");
    EXPECT_FALSE(ada.sees("specificFriendPanel")) << "a bot";

    ada.tap("ProfilePicture_1");
    EXPECT_EQ(ada.textOf("NameOfFriend"), "Can D.");
    ada.waitFor("reportPlayerButton");
    ada.tap("specificFriendPanel/Close");
    ada.tap("ProfilePicture_0");
    world.runFor(500ms);
    EXPECT_EQ(ada.textOf("NameOfFriend"), "Ada K.");
    EXPECT_FALSE(ada.sees("reportPlayerButton"));
}

}  // namespace
}  // namespace vantorra::sim
