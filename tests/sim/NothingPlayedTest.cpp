#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim/play/Play.h"

namespace vantorra::sim {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// A harness that kills the server or the clients can leave a run with nothing played, which once passed.
TEST(Simulator, FailsARunThatPlayedNoDealAndSaysWhy) {
    struct Case {
        int matches;
        std::int64_t moves;
        const char* reason;
    };
    for (const auto& [matches, moves, reason] :
         {Case{0, 0, "no match began"}, Case{2, 31, "2 matches began, 31 moves"}}) {
        const Tally tally = playMatches({.matches = 2}, [&](const PlayOptions&, bool) {
            WorldResult nothing;
            nothing.tally.matches = matches;
            nothing.tally.moves = moves;
            return nothing;
        });
        EXPECT_THAT(tally.breaches, Contains(HasSubstr(reason)));
    }
    EXPECT_THAT(playMatches({.matches = 1}).breaches, Not(Contains(HasSubstr("no deal"))));
}

}  // namespace
}  // namespace vantorra::sim
