/*
 * Takes players through outages, long pauses, refused logins and rooms that close behind them. A
 * test cuts or slows a player's connection, runs the world on, and checks which panel, room or
 * phase the player ends up in. The fixture logs `ada` in beforehand; the rejoining tests also seat
 * her in a match with `ben`, so that there is a game to return to.
 */
#include "lobby/LobbyFixture.h"
#include "server/BackOffice.h"

namespace vantorra {
namespace {

using LobbyLink = InLobby;

TEST_F(LobbyLink, ComesBackAfterAShortOutage) {
    ada.setOffline(true);
    ada.waitFor("panelReconnecting");
    world.runFor(2s);
    EXPECT_FALSE(ada.canTap("Ihaleli/PlayNow"));
    ada.setOffline(false);
    sim::playNow(ada, GameMode::Ihaleli);
}

TEST_F(LobbyLink, APlayerWhoseLobbyTurnsBackToTheFirstVariantOnAReconnectSwipesAgain) {
    bool isCut = false;
    // Runs every frame, so the link is cut in the very frame in which the wanted variant is first
    // selected. The flag limits this to one cut, since the variant is selected again later.
    world.eachFrame = [&] {
        if (isCut || ada.client().lobby.screen.selectedMode() != GameMode::YeniEsli) return;
        isCut = true;
        ada.roomLink.cut();
    };
    sim::openTable(ada, GameMode::YeniEsli, 1);
    // Without this check the test would also pass if the cut had never happened.
    EXPECT_TRUE(isCut);
}

TEST_F(LobbyLink, LogsOutWithAReasonWhenTheRetriesRunOutAndCanTryAgain) {
    ada.setOffline(true);
    ada.waitForText("Please check your internet connection.");
    EXPECT_FALSE(ada.sees("panelReconnecting"));
    ada.setOffline(false);
    sim::logInAsGuest(ada);
    sim::playNow(ada, GameMode::Ihaleli);
}

TEST_F(LobbyLink, ConnectsAfterTheRetriesRanOutThoughAPauseBreaksIntoTheNextLogin) {
    ada.setOffline(true);
    ada.waitForText("Please check your internet connection.");
    ada.setOffline(false);
    // Equal bounds fix the latency at 200 ms, which stretches the login enough for the pause to
    // fall inside it.
    ada.route.minLatency = ada.route.maxLatency = 200ms;
    ada.tap(sim::guestButton);
    // Pausing before the connection attempt has begun would test something else, so the test waits
    // for it.
    ASSERT_TRUE(world.runUntil([&] { return ada.client().rooms.isConnecting(); }));
    ada.setPaused(true);
    world.runFor(1s);
    ada.setPaused(false);
    EXPECT_TRUE(world.runUntil([&] { return ada.client().rooms.isOnMaster(); }));
}

TEST_F(LobbyLink, ConnectsAgainAfterAPauseThatBeganDuringAnOutage) {
    ada.setOffline(true);
    world.runFor(1s);
    ada.setPaused(true);
    world.runFor(20s);
    // The network is back before the player resumes, so it is the resuming that has to start a new
    // connection.
    ada.setOffline(false);
    ada.setPaused(false);
    sim::playNow(ada, GameMode::Ihaleli);
}

TEST_F(LobbyLink, APauseOfTwoHoursEndsTheLogin) {
    // The rounds share one login, so the order matters: 119 minutes must leave it alive for the
    // second round. The limit itself counts as too long, since 120 minutes already ends it.
    for (const auto away : {119min, 120min}) {
        ada.setPaused(true);
        world.clock.advance(away);
        ada.setPaused(false);
        world.runFor(3s);
        EXPECT_EQ(ada.sees("PanelLobby"), away < 2h);
        EXPECT_EQ(ada.sees("PanelLogin"), away >= 2h);
    }
}

TEST_F(LobbyLink, ARefusedTicketOrAFullServiceLeadsBackToTheLogin) {
    ada.client().rooms.signIn(sim::accountId(ada), "expired");
    ada.waitForText("Login failed...");
    sim::logInAsGuest(ada);

    // The full service is reported straight to the listener, so no crowd of players is needed.
    static_cast<RoomListener&>(ada.client().lobby.connection).onUserLimitReached();
    ada.waitUntilGone("PanelLobby");
    EXPECT_TRUE(ada.canTap("PanelLogin/Guest"));
}

TEST_F(LobbyLink, ABanTakesThePlayerOffHisTableAndKeepsHimOut) {
    sim::playNow(ada, GameMode::Ihaleli);
    world.backOffice().setBanned(sim::accountId(ada), true);
    // The login panel can be tapped only after the ban has taken the player off the table; the new
    // login then runs into the ban.
    ada.tap("PanelLogin/Guest");
    ada.waitFor("youHaveBeenBannedPanel");
    EXPECT_FALSE(roomOf(ada));
}

TEST_F(LobbyLink, WarnsOfASlowConnectionOnce) {
    ada.route.minLatency = ada.route.maxLatency = 500ms;
    ada.tap("pingWarningPanel/Confirm", 30s);
    // The latency stays at 500 ms, so the cause of the warning persists and it still must not
    // return.
    world.runFor(30s);
    EXPECT_FALSE(ada.sees("pingWarningPanel"));
}

/// `ada` has paid her stake at a table with `ben`.
class Rejoining : public InLobby {
protected:
    void SetUp() override {
        sim::playNow(ben, GameMode::Ihaleli);
        sim::playNow(ada, GameMode::Ihaleli);
        // Later checks compare phases and hands, so the match must have reached the auction first.
        // The limit is longer than the usual one because the table has to start by itself.
        ASSERT_TRUE(reaches(ada, Phase::Auction, 30s));
        room = roomOf(ada)->name;
    }

    /// The match's room closes while `ada` is paused.
    void loseTheRoom() {
        // The pause comes first, so that with `ben` killed no running player keeps the room open.
        // The ten seconds give it time to close.
        ada.setPaused(true);
        ben.kill();
        world.runFor(10s);
    }

    sim::Player& ben = guest();
    std::string room;
};

TEST_F(Rejoining, ADroppedPlayerIsTakenBackToHisSeat) {
    const auto seat = ada.client().table.PlayerSeatNumber();
    ada.roomLink.cut();
    ASSERT_TRUE(reaches(ada, Phase::Rejoining));
    EXPECT_EQ(roomOf(ada)->name, room);
    EXPECT_EQ(ada.client().table.PlayerSeatNumber(), seat);
    EXPECT_FALSE(ada.sees("panelReconnecting"));
}

TEST_F(Rejoining, WithTheRoomGoneTheGameGoesOnInAPrivateOne) {
    // A copy, because the status is replaced while the match moves to another room. Equal hands at
    // the end prove that the game was continued and not dealt anew.
    const auto before = *ada.client().table.status();
    loseTheRoom();
    ada.setPaused(false);
    ASSERT_TRUE(reaches(ada, Phase::Auction));
    EXPECT_TRUE(roomOf(ada)->name.starts_with(sim::accountId(ada) + "_"));
    EXPECT_EQ(roomOf(ada)->property("C2"), 1);
    EXPECT_EQ(ada.client().table.status()->hands, before.hands);
}

TEST_F(Rejoining, ARoomThatCannotBeMadeIsGivenUp) {
    loseTheRoom();
    // The name has to be spoiled before resuming, since it is then that the private room is made.
    spoilPrivateRoomNames(ada);
    ada.setPaused(false);
    ada.waitFor("onCreateRoomFailedNotification");
    world.runFor(2s);
    EXPECT_TRUE(ada.canTap("Ihaleli/PlayNow"));
    // The room must be forgotten too, or the player would be led back to it again.
    EXPECT_FALSE(ada.client().account.rememberedRoom.name());
}

TEST_F(Rejoining, AfterARestartTheGameOfARoomThatIsGoneGoesOnInAPrivateOne) {
    const auto before = *ada.client().table.status();
    loseTheRoom();
    // A restart drops what the client held in memory, so the hands compared below must have been
    // kept elsewhere.
    ada.restart();
    sim::logInAsGuest(ada);
    ASSERT_TRUE(reaches(ada, Phase::Auction));
    EXPECT_TRUE(roomOf(ada)->name.starts_with(sim::accountId(ada) + "_"));
    EXPECT_EQ(ada.client().table.status()->hands, before.hands);
}

TEST_F(Rejoining, AMatchOlderThanHalfAnHourIsNotAskedFor) {
    ada.setPaused(true);
    // One minute past the limit. The player lands in the lobby without a notice about a closed
    // table.
    world.clock.advance(31min);
    ada.setPaused(false);
    world.runFor(3s);
    EXPECT_TRUE(ada.canTap("Ihaleli/PlayNow"));
    EXPECT_FALSE(ada.sees("friendCloseTableNotification"));
}

}  // namespace
}  // namespace vantorra
