/*
 * Runs whole simulated matches and checks the tally they return, the records they write and the
 * coins they move. The larger tests go through playMatches and read its breaches, counters and
 * digest, or the JSON lines left in a temporary folder. Two of them hand it their own world
 * runner, to hold a world back, add a breach or return an error. The smaller ones build a World by
 * hand and feed a Referee or a CoinLedger one event at a time, so there the order of the calls is
 * itself what is tested.
 */
#include <chrono>
#include <fstream>
#include <latch>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Client.h"
#include "sim/Errands.h"
#include "sim/Monkey.h"
#include "sim/World.h"
#include "sim/play/Play.h"
#include "sim/play/Referee.h"
#include "support/TempFolder.h"
#include "wire/Backend.h"
#include "wire/Json.h"

namespace vantorra::sim {
namespace {

using testing::IsEmpty;

/// The matches of a run, as the records in `folder` hold them.
std::vector<wire::Value> matchRecords(const TempFolder& folder) {
    // One JSON value is read per line, and a line that does not parse makes value() throw, so a
    // broken record fails the test instead of being dropped. A missing file gives an empty vector,
    // so a caller that loops over the result must check its size as well.
    std::vector<wire::Value> matches;
    std::ifstream file(folder / "matches.jsonl");
    for (std::string line; std::getline(file, line);) matches.push_back(wire::parseJson(line).value());
    return matches;
}

// The parameter is the name of a mode, and the rules are looked up from it, so expectations such
// as the seat count follow the variant instead of being written out for each mode.
class Matches : public testing::TestWithParam<std::string> {
protected:
    const VariantRules& rules = parseMode(GetParam()).rules;
};

// The mode becomes the suffix of the test's name. GoogleTest accepts only letters, digits and
// underscores there, so a mode spelled with anything else would need mapping first.
INSTANTIATE_TEST_SUITE_P(Every, Matches, testing::Values("ihaleli", "ihalesiz", "esli", "gommeli"),
                         [](const auto& test) { return test.param; });

TEST_P(Matches, EndInAgreementWithAnyNumberOfHumans) {
    for (int humans = 1; humans <= rules.size.seatCount; ++humans) {
        // The deals alternate with the humans: 1 human asks for 2 deals, 2 for 1, 3 for 2 and 4
        // for 1. Both lengths are thus covered without a second loop.
        const Tally tally = playMatches({.mode = GetParam(), .humans = humans, .deals = 1 + humans % 2, .matches = 2});
        EXPECT_THAT(tally.breaches, IsEmpty());
        EXPECT_EQ(tally.matches, 2);
        // A lower bound that holds for every round of the loop: two matches of at least one deal
        // each.
        EXPECT_GE(tally.deals, 2);
    }
}

TEST_P(Matches, SurviveEveryFault) {
    const Tally tally = playMatches({.mode = GetParam(), .humans = 3, .matches = 15, .faults = parseFaults("all")});
    EXPECT_THAT(tally.breaches, IsEmpty());
    // Without these two counts the test would also pass if the faults had never thrown a player
    // out of a match.
    EXPECT_GT(tally.rejoins, 0);
    EXPECT_GT(tally.resumedAlone, 0);
}

TEST_P(Matches, LeaveRecordsFromWhichTheTricksCanBeReplayed) {
    const TempFolder folder;
    playMatches({.mode = GetParam(), .humans = 2, .recordsFolder = folder.path()});
    std::string line;
    ASSERT_TRUE(std::getline(std::ifstream(folder / "matches.jsonl"), line));
    const wire::Value match = wire::parseJson(line).value();
    // Counts the empty prizes: a table of four must leave 4 - 2 = 2 of them, a table of three 1.
    EXPECT_EQ(std::ranges::count(match["prizes"].items(), wire::Value()), rules.size.seatCount - 2);

    const wire::Value& deal = match["deals"][0];
    CardSet played;
    // Empty until the first trick is read. That trick is then compared with its own first player,
    // which holds trivially; from the second on, the winner of the trick before must lead.
    std::optional<int> leader;
    for (const wire::Value& trick : deal["tricks"].items()) {
        EXPECT_EQ(trick["first_player"].asInt(), leader.value_or(trick["first_player"].asInt().value()));
        leader = trick["winner"].asInt();
        for (const wire::Value& card : trick["cards"].items()) played.insert(Card(card.asInt().value()));
    }
    // A set holds a repeated card once, so a card recorded twice in place of another would leave
    // the size short of the full pack.
    EXPECT_EQ(played.size(), rules.size.seatCount == 4 ? 52 : 48);
}

TEST_P(Matches, AreOpenedByEverySeat) {
    const TempFolder folder;
    // Enough matches that chance hardly leaves a seat out: if four seats open equally often, one
    // of them is missed with a probability of about 4 × 0.75^30, less than one in a thousand.
    playMatches({.mode = GetParam(), .matches = 30, .recordsFolder = folder.path()});
    std::set<std::string> openers;
    for (const wire::Value& match : matchRecords(folder)) {
        openers.insert(match["deals"][0]["which_player_starts_bidding"].text());
    }
    EXPECT_EQ(std::ssize(openers), rules.size.seatCount) << testing::PrintToString(openers);
}

TEST_P(Matches, OfALonePlayerRecordTheStakeThatHePays) {
    const TempFolder folder;
    playMatches({.mode = GetParam(), .deals = 2, .matches = 3, .recordsFolder = folder.path()});
    const std::vector<wire::Value> matches = matchRecords(folder);
    // Asserted before the loop, which would pass without checking anything if no match had been
    // recorded.
    ASSERT_EQ(matches.size(), 3U);
    for (const wire::Value& match : matches) {
        EXPECT_EQ(match["stake"], 100);
        for (const wire::Value& deal : match["deals"].items()) EXPECT_EQ(deal["coin"], 100);
    }
}

TEST(Simulator, PassesTheSeedsThatOnceFailed) {
    // Taken by value, because the elements of an initializer list are const and the matches and
    // faults shared by all cases are filled in below.
    for (PlayOptions options : std::initializer_list<PlayOptions>{
             {.mode = "gommeli", .humans = 2, .seed = 39686145652282},
             {.mode = "gommeli", .humans = 2, .seed = 91454930086559},
             {.mode = "ihalesiz", .humans = 3, .deals = 2, .seed = 50738262254094},
             // A stake sent again after a kill, under the key that the backend had booked, was counted as owed.
             {.mode = "ihaleli", .humans = 3, .seed = 269564019441808},
             {.mode = "ihaleli", .humans = 3, .seed = 154133630129573},
         }) {
        options.matches = 10;
        options.faults = parseFaults("all");
        EXPECT_THAT(playMatches(options).breaches, IsEmpty()) << options.seed;
    }
}

TEST(Simulator, ReplaysASeedExactly) {
    const auto digestOf = [](std::uint64_t seed) {
        return playMatches({.humans = 2, .matches = 2, .seed = seed, .faults = parseFaults("all")}).digest;
    };
    const std::uint64_t first = digestOf(7);
    EXPECT_EQ(digestOf(7), first);
    // Guards the check above: a digest that ignored the play would be equal for equal seeds too.
    EXPECT_NE(digestOf(8), first);
}

TEST(Simulator, ReportsTheSameWhateverTheNumberOfWorldsAtOnce) {
    const auto run = [](int jobs) {
        const TempFolder folder;
        // Seven matches at two per world make four worlds of 2, 2, 2 and 1, so three jobs can
        // finish them out of order and the last world is a short one.
        Tally tally = playMatches({.mode = "esli",
                                   .humans = 3,
                                   .matches = 7,
                                   .matchesPerWorld = 2,
                                   .jobs = jobs,
                                   .faults = parseFaults("all"),
                                   .recordsFolder = folder.path()});
        // Real time differs from run to run, so it is cleared before the tallies are compared as
        // JSON.
        tally.wallSeconds = 0;
        std::vector<std::string> files;
        for (const char* name : {"esli.jsonl", "matches.jsonl"}) {
            files.push_back((std::ostringstream() << std::ifstream(folder / name).rdbuf()).str());
        }
        // Two empty files would compare equal, and a file that could not be opened also reads as
        // empty here.
        EXPECT_FALSE(files.back().empty());
        return std::tuple(tally.toJson(), tally.breaches, files);
    };
    EXPECT_EQ(run(3), run(1));
}

// The third world finishes before the first has, and breaches; the first and the last play all their matches.
TEST(Simulator, ReportsABreachInItsWorldsTurnAndPlaysTheOtherWorldsOn) {
    const PlayOptions options{.humans = 2, .matches = 4, .matchesPerWorld = 1, .jobs = 3};
    // Each world takes the seed that follows the one before it, and with one match per world the
    // third is two steps from the start.
    const std::uint64_t third = nextSeed(nextSeed(options.seed));
    std::latch thirdIsOver(1);
    const Tally tally = playMatches(options, [&](const PlayOptions& world, bool keepsRecords) {
        // Holds the first world until the third has breached. This needs more than one job: a
        // single one would wait here for a world that it has yet to start.
        if (world.seed == options.seed) thirdIsOver.wait();
        WorldResult result = playWorld(world, keepsRecords);
        if (world.seed == third) {
            result.tally.breach(&Tally::hangs, "the third world hangs");
            thirdIsOver.count_down();
        }
        return result;
    });
    // The expected replay line plays the third world alone: the same options, but one match and
    // that world's own seed.
    PlayOptions replay = options;
    replay.matches = 1;
    replay.seed = third;
    EXPECT_THAT(tally.breaches, testing::ElementsAre("the third world hangs", "replay: " + commandLine(replay)));
    EXPECT_EQ(tally.hangs, 1);
    EXPECT_EQ(tally.matches, 4);
    // Neither the added breach nor the order in which the worlds finished may enter the digest.
    EXPECT_EQ(tally.digest, playMatches(options).digest);
}

TEST(Simulator, RaisesWhatStoppedAWorldOnceTheWorldsBeforeItAreWritten) {
    const TempFolder folder;
    const PlayOptions options{
        .humans = 2, .matches = 3, .matchesPerWorld = 1, .jobs = 3, .recordsFolder = folder.path()};
    const auto play = [&](const PlayOptions& world, bool keepsRecords) {
        if (world.seed != nextSeed(options.seed)) return playWorld(world, keepsRecords);
        // The error is returned in the result, not thrown here, so it is playMatches that must
        // raise it, in the second world's turn.
        return WorldResult{.error = std::make_exception_ptr(std::runtime_error("the second world broke"))};
    };
    EXPECT_THROW(playMatches(options, play), std::runtime_error);
    // One record is left, that of the first world. The third may well have finished by then, but
    // its turn comes after the error.
    EXPECT_EQ(matchRecords(folder).size(), 1U);
}

TEST(Simulator, NoticesACoinTooManyAndAClientThatDisagrees) {
    World world;
    Player& player = world.launchPlayer();
    logInAsGuest(player);
    const Mode mode = parseMode("ihaleli");
    Tally tally;
    Scorebook book{mode, tally};
    Referee referee(player, book);

    // The balance changes without any request from the client, so the audit has nothing to explain
    // it by.
    world.backOffice().setBalance(accountId(player), 5001);
    referee.audit();
    EXPECT_EQ(tally.coinMismatches, 1);

    playNow(player, GameMode::Ihaleli);
    player.tap("StartGameButton");
    world.runFor(10s);
    const TableObserver& observer = player.client().table.observer;
    // The first score reported for deal 1 has nothing to differ from. The second names the same
    // deal but splits the 13 tricks as 3, 4, 3, 3 instead of 4, 3, 3, 3, and counts as one
    // divergence.
    observer.dealScored({.deal = 1, .tricks = {4, 3, 3, 3}});
    EXPECT_EQ(tally.divergences, 0);
    observer.dealScored({.deal = 1, .tricks = {3, 4, 3, 3}});
    EXPECT_EQ(tally.divergences, 1);

    referee.audit();
    EXPECT_EQ(tally.hangs, 1) << "a stake was paid and never settled";
}

TEST(Simulator, TakesARealServersNewestBalanceWhateverOrderItsAnswersCameIn) {
    // The test hands the ledger the requests and answers itself, so no server has to be reached.
    World world({.serverUrl = "http://127.0.0.1:9"});
    Player& player = world.launchPlayer();
    CoinLedger ledger(player);
    const int start = player.client().account.profile.BC_COIN;
    const auto add = [](std::string_view key) {
        return wire::HttpRequest{.url = std::string(wire::path::addCurrency),
                                 .body = fmt::format(R"({{"Key":"{}","Amount":100}})", key)};
    };
    const auto balance = [](int coins, int version) {
        return wire::HttpResponse{.status = wire::status::ok,
                                  .body = fmt::format(R"({{"Balance":{},"Version":{}}})", coins, version)};
    };
    ledger.onSent(add("first"));
    ledger.onSent(add("second"));
    ledger.expect(200);
    // The answers come in reverse. The ledger must keep start + 200 from version 2; if the last to
    // arrive won, it would hold start + 100 and miss 100 of the 200 expected.
    ledger.onServed(add("second"), balance(start + 200, 2));
    ledger.onServed(add("first"), balance(start + 100, 1));
    ledger.onAnswered(add("first"));
    ledger.onAnswered(add("second"));
    EXPECT_EQ(ledger.audit(), std::nullopt);
}

// Killed after its stake was booked and before that was on disk, the game sends it again, and the backend takes it
// no more: if that request is lost, nothing is owed.
TEST(Simulator, OwesNothingForABookedStakeThatIsSentAgain) {
    World world;
    Player& player = world.launchPlayer();
    logInAsGuest(player);
    CoinLedger ledger(player);
    const int start = player.client().account.profile.BC_COIN;
    const wire::HttpRequest stake{.url = std::string(wire::path::subtractCurrency),
                                  .body = R"({"Key":"stake-1","Amount":500})"};
    ledger.expect(-500);
    ledger.onSent(stake);
    world.backOffice().setBalance(accountId(player), start - 500);
    ledger.onServed(stake,
                    {.status = wire::status::ok, .body = fmt::format(R"({{"Balance":{},"Version":1}})", start - 500)});
    ledger.onKilled();
    // The same key goes out again, and no onServed follows before the next kill. Taken for a new
    // stake, it would put another 500 in doubt on top of the 500 already booked.
    ledger.onSent(stake);
    ledger.onKilled();
    EXPECT_EQ(ledger.audit(), std::nullopt);
}

// A real server remembers the keys of every add from earlier runs with the same seed, and so the same accounts: a
// key stamped with a clock that starts at the same moment each run may come again, and add nothing.
TEST(Simulator, PlaysOnARealServerOnTheWallsTime) {
    const auto wall = std::chrono::system_clock::now();
    const World world({.serverUrl = "http://127.0.0.1:9"});
    // The minute leaves room for the time it takes to build the world. Without a server URL the
    // clock starts exactly at the default of the options, as the next check shows.
    EXPECT_LT(std::chrono::abs(world.clock.now() - wall), std::chrono::minutes(1));
    EXPECT_EQ(World().clock.now(), WorldOptions().start);
}

TEST(Monkey, FindsNoCrashAndNoDeadEnd) {
    const MonkeyReport report = runMonkey({.seed = 1, .taps = 3000});
    EXPECT_THAT(report.deadEnds, IsEmpty());
    // Shows that the run did have to find its way out of somewhere, so the empty list of dead ends
    // means something.
    EXPECT_GT(report.escapes, 0);
}

}  // namespace
}  // namespace vantorra::sim
