/*
 * Puts simulated players through quick play and joining by room name, then checks which rooms they
 * end up in and whether dealing starts. The tests drive the clients by taps or by direct calls to
 * the matchmaker, let simulated time pass, and compare what roomOf reports. The order of the steps
 * matters: whoever plays first opens the room that a later player of the same variant finds.
 */
#include "lobby/LobbyFixture.h"

namespace vantorra {
namespace {

using QuickPlay = InLobby;
using JoiningByName = InLobby;

TEST_F(QuickPlay, PlayersOfOneVariantMeetAndStartWhenTheCountdownEnds) {
    sim::Player& ben = guest();
    sim::Player& cem = guest();
    sim::playNow(cem, GameMode::Gommeli);
    sim::playNow(ada, GameMode::Ihaleli);
    sim::playNow(ben, GameMode::Ihaleli);
    EXPECT_EQ(roomOf(ben)->name, roomOf(ada)->name);
    EXPECT_EQ(roomOf(cem)->playerCount(), 1);
    EXPECT_EQ(ben.client().account.remote.GAME_START_COIN, 500);

    // The second wait goes on where the first stopped, so dealing must begin more than 6 s and at
    // most 10 s from here.
    EXPECT_FALSE(reaches(ben, Phase::Dealing, 6s));
    EXPECT_TRUE(reaches(ben, Phase::Dealing, 4s));
}

TEST_F(QuickPlay, ALonePlayerGetsTheStartButtonUntilSomebodyJoins) {
    sim::playNow(ada, GameMode::Ihaleli);
    ada.waitFor("StartGameButton");
    EXPECT_FALSE(reaches(ada, Phase::Dealing, 5s));
    sim::playNow(guest(), GameMode::Ihaleli);
    EXPECT_TRUE(reaches(ada, Phase::Dealing, 1s));
}

TEST_F(QuickPlay, RefusesABalanceUnderTheMinimumStake) {
    // 5000 - 4751 leaves 249, one coin under the smallest stake of 250.
    ada.client().account.SaveCoinState(-4751, true);
    ada.waitForText("249");
    ada.tap("Ihaleli/PlayNow");
    ada.waitFor("needMoreCoinPanel");
    EXPECT_FALSE(ada.client().lobby.isInGameScreen());
}

TEST_F(QuickPlay, ARoomThatArrivesAfterThePlayerBackedOutIsLeft) {
    sim::Player& ben = guest();
    sim::playNow(ben, GameMode::Ihaleli);
    // With answers slowed to 300 ms, the back key is pressed before the room arrives.
    ada.route.minLatency = ada.route.maxLatency = 300ms;
    ada.tap("Ihaleli/PlayNow");
    ada.pressBack();
    world.runFor(3s);
    EXPECT_TRUE(ada.canTap("Ihaleli/PlayNow"));
    EXPECT_EQ(roomOf(ben)->playerCount(), 1);
}

TEST_F(JoiningByName, APrivateTableIsReachedOnlyByNameAndNeverStartsByItself) {
    sim::Player& ben = guest();
    ada.client().lobby.matchmaker.createTable({.stake = 250, .deals = 3, .isPrivate = true});
    sim::playNow(ben, GameMode::Ihaleli);
    // If both were in one room already, the join below would prove nothing.
    ASSERT_NE(roomOf(ben)->name, roomOf(ada)->name);

    ben.client().lobby.matchmaker.joinTable(roomOf(ada)->name, Matchmaker::JoinSource::Invitation);
    ada.waitFor("StartGameButton");
    EXPECT_EQ(roomOf(ada)->playerCount(), 2);
    EXPECT_EQ(ben.client().table.status()->deals, 3);
    EXPECT_FALSE(reaches(ada, Phase::Dealing, 5s));
}

TEST_F(JoiningByName, EveryFailureEndsInTheLobbyWithItsNotice) {
    Matchmaker& matchmaker = ada.client().lobby.matchmaker;
    const auto expectLobbyWith = [&](const char* notice) {
        ada.waitFor(notice);
        // The first two cases expect the same notice, so the earlier one must be gone or it would
        // satisfy the next wait.
        ada.waitUntilGone(notice);
        EXPECT_TRUE(ada.canTap("Ihaleli/PlayNow")) << notice;
        EXPECT_FALSE(roomOf(ada)) << notice;
    };
    for (const auto source : {Matchmaker::JoinSource::Search, Matchmaker::JoinSource::Invitation}) {
        matchmaker.joinTable("nowhere", source);
        expectLobbyWith("friendCloseTableNotification");
    }

    sim::Player& ben = guest();
    sim::playNow(ben, GameMode::Ihaleli);
    ada.client().account.SaveCoinState(-4900, true);
    ada.waitForText("100");
    matchmaker.joinTable(roomOf(ben)->name, Matchmaker::JoinSource::Invitation);
    expectLobbyWith("youCantSitOnThisTableNotification");

    // C1 carries the number of the variant; with text in its place, joining the room ends like
    // joining one that does not exist.
    ben.client().rooms.setRoomProperties({{"C1", "no mode"}});
    world.runFor(1s);
    matchmaker.joinTable(roomOf(ben)->name, Matchmaker::JoinSource::Search);
    expectLobbyWith("friendCloseTableNotification");

    spoilPrivateRoomNames(ada);
    matchmaker.createTable({.stake = 100, .isPrivate = true});
    expectLobbyWith("onCreateRoomFailedNotification");
}

}  // namespace
}  // namespace vantorra
