#include <gtest/gtest.h>

#include "app/Client.h"
#include "table/TableRig.h"
#include "wire/Backend.h"

namespace vantorra {
namespace {

/// Where on the stake's way to the backend the game dies.
enum class Kill {
    AsTheRequestLeaves,  ///< It dies with the process.
    AfterTheCommit,      ///< The backend has booked it; its answer is on the way.
    AfterTheAnswer,
};

bool isStake(const wire::HttpRequest& request) {
    return request.url.ends_with(wire::path::subtractCurrency);
}

/// Arms the kill, which lands once the frame in which it was armed is over.
void armKill(sim::Player& player, Kill kill, bool& isDue) {
    const auto arm = [&isDue](const wire::HttpRequest& request, auto&&...) { isDue = isDue || isStake(request); };
    switch (kill) {
        case Kill::AsTheRequestLeaves: player.http.onSent = arm; break;
        case Kill::AfterTheCommit: player.http.onServed = arm; break;
        case Kill::AfterTheAnswer: player.http.onAnswered = arm; break;
    }
}

TEST(StakeCrash, AGameKilledOnTheStakesWayResumesTheMatchWithTheStakeTakenOnce) {
    for (const int humans : {1, 2}) {
        for (const Kill kill : {Kill::AsTheRequestLeaves, Kill::AfterTheCommit, Kill::AfterTheAnswer}) {
            SCOPED_TRACE(testing::Message() << humans << " humans, kill " << static_cast<int>(kill));
            TableRig table({.humans = humans});
            Guest& guest = table[humans - 1];
            sim::Player& player = guest.player;
            // The answer comes a few frames after the commit, and the preferences' writer has fallen behind.
            player.route.minLatency = player.route.maxLatency = 200ms;
            player.lagDisk();
            bool isDue = false;
            armKill(player, kill, isDue);
            table.start();
            table.playUntil([&] { return isDue; });
            player.http.onSent = nullptr;
            player.http.onServed = player.http.onAnswered = nullptr;
            table.restart(guest);

            table.playUntil([&] { return guest.rejoins + guest.gamesResumedAlone == 1; });
            table.playToMatchEnd();
            ASSERT_EQ(guest.matches.size(), 1);
            EXPECT_EQ(guest.coinsWon(), guest.matches[0].prize - guest.matches[0].stake);
            EXPECT_TRUE(guest.roomErrors.empty());
        }
    }
}

TEST(StakeCrash, AGameKilledAgainAsItSendsTheStakeAgainStillGoesOnWithTheMatch) {
    TableRig table({.humans = 1});
    Guest& guest = table[0];
    sim::Player& player = guest.player;
    player.route.minLatency = player.route.maxLatency = 200ms;
    player.lagDisk();
    bool isDue = false;
    armKill(player, Kill::AfterTheCommit, isDue);
    table.start();
    table.playUntil([&] { return isDue; });
    table.restart(guest);
    // Alone in a room of its own: the stake whose answer never came goes again.
    isDue = false;
    armKill(player, Kill::AsTheRequestLeaves, isDue);
    table.playUntil([&] { return isDue; });
    player.http.onSent = nullptr;
    table.restart(guest);

    table.playUntil([&] { return guest.gamesResumedAlone == 2; });
    table.playToMatchEnd();
    ASSERT_EQ(guest.matches.size(), 1);
    EXPECT_EQ(guest.coinsWon(), guest.matches[0].prize - guest.matches[0].stake);
}

TEST(StakeCrash, AGameKilledAsItSettlesTheMatchKeepsItsScoreIsPaidOnceAndDoesNotPlayItAgain) {
    for (const int humans : {1, 2}) {
        for (const std::uint64_t seed : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << humans << " humans, seed " << seed);
            TableRig table({.humans = humans, .seed = seed});
            Guest& guest = table[humans - 1];
            guest.player.lagDisk();
            table.start();
            // The prize, if any, is on its way, and dies with the process.
            table.playUntil([&] { return !guest.matches.empty(); });
            const PlayerProfile scored = guest.client().account.profile;
            table.restart(guest);
            table.world.runFor(30s);

            ASSERT_EQ(guest.matches.size(), 1);
            EXPECT_EQ(guest.rejoins + guest.gamesResumedAlone, 0);
            EXPECT_EQ(guest.coinsWon(), guest.matches[0].prize - guest.matches[0].stake);
            const PlayerProfile& profile = guest.client().account.profile;
            EXPECT_EQ(std::pair(profile.NUM_PLAYED, profile.XP), std::pair(scored.NUM_PLAYED, scored.XP));
        }
    }
}

}  // namespace
}  // namespace vantorra
