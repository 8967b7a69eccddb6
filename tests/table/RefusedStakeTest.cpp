#include <gtest/gtest.h>

#include "app/Client.h"
#include "sim/Errands.h"
#include "table/TableRig.h"
#include "wire/Backend.h"

namespace vantorra {
namespace {

using Fate = sim::SimHttp::Fate;

bool isCoinWrite(const wire::HttpRequest& request) {
    return request.url.ends_with(wire::path::subtractCurrency) || request.url.ends_with(wire::path::addCurrency);
}

bool isStake(const wire::HttpRequest& request) {
    return request.url.ends_with(wire::path::subtractCurrency);
}

/// The backend fails every coin write from the stake on, until it is mended: while the game still runs, before the
/// match is settled, or only by the player's next login, when the prize has failed too.
TEST(RefusedStake, AStakeThatTheBackendDidNotBookIsTakenOnceWhenItIsSoundAgain) {
    for (const auto& [fate, failure] : {std::pair{Fate::Unavailable, "refused"}, std::pair{Fate::Lost, "lost"},
                                        std::pair{Fate::AnswerLost, "booked, its answer lost"}}) {
        for (const bool isMendedBeforeThePrize : {true, false}) {
            // He loses the first match, and wins a prize in the second.
            for (const std::uint64_t seed : {1, 4}) {
                SCOPED_TRACE(testing::Message() << failure << ", seed " << seed << ", mended "
                                                << (isMendedBeforeThePrize ? "before the prize" : "at the next login"));
                TableRig table({.humans = 1, .seed = seed});
                Guest& guest = table[0];
                sim::Player& player = guest.player;
                bool isDown = true;
                bool isStakeAnswered = false;
                player.http.fate = [&](const wire::HttpRequest& request) {
                    return isDown && isCoinWrite(request) ? fate : Fate::Served;
                };
                player.http.onAnswered = [&](const wire::HttpRequest& request, const wire::HttpResponse&) {
                    isStakeAnswered = isStakeAnswered || isStake(request);
                };
                table.start();
                table.playUntil([&] { return isStakeAnswered; });

                if (isMendedBeforeThePrize) isDown = false;
                table.playToMatchEnd();
                table.world.runFor(30s);
                if (!isMendedBeforeThePrize) {
                    // Coins that the stake is owed from are not to be spent meanwhile.
                    const AccountDataScript& account = guest.client().account;
                    EXPECT_EQ(account.spendableCoins(), account.profile.BC_COIN - guest.matches.at(0).stake);
                    isDown = false;
                    table.restart(guest);
                    table.world.runFor(30s);
                }
                ASSERT_EQ(guest.matches.size(), 1);
                EXPECT_EQ(guest.coinsWon(), guest.matches[0].prize - guest.matches[0].stake);
                EXPECT_TRUE(guest.client().account.offlineCoins.stakesOwedBy(sim::accountId(player)).empty());
            }
        }
    }
}

}  // namespace
}  // namespace vantorra
