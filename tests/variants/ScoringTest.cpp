/*
 * Checks how tricks become scores, and scores become prizes and xp, without playing a card. The
 * tests write contracts, declarations and tricks straight into a fresh deal for scoreDeal, or hand
 * finished totals to settleMatch. The rows sit on the edges: contracts missed by one trick, ties
 * at each place, negative totals and stakes too large for an int.
 */
#include <climits>

#include <gtest/gtest.h>

#include "variants/esli/EsliRules.h"
#include "variants/gommeli/GommeliRules.h"
#include "variants/ihaleli/IhaleliRules.h"
#include "variants/ihalesiz/IhalesizRules.h"

namespace vantorra {
namespace {

using BySeat = std::array<int, maxSeats>;

TEST(Scoring, ContractsOfSeatZero) {
    struct Case {
        const VariantRules& rules;
        int contract;
        BySeat tricks, scores;
    };
    // A declarer who falls short loses the contract, as 6 tricks on 7 give -7, and a defender
    // without a trick loses it too. Esli partners carry the same trick count and score. The unused
    // fourth seat at gommeli stays at 0 rather than being punished for taking nothing.
    for (const auto& [rules, contract, tricks, scores] : std::initializer_list<Case>{
             {ihaleliRules(), 7, {7, 0, 2, 4}, {7, -7, 2, 4}},
             {ihaleliRules(), 7, {6, 1, 2, 4}, {-7, 1, 2, 4}},
             {ihaleliRules(), 4, {5, 3, 3, 2}, {5, 3, 3, 2}},
             {esliRules(), 9, {9, 4, 9, 4}, {9, 4, 9, 4}},
             {esliRules(), 9, {8, 5, 8, 5}, {-9, 5, -9, 5}},
             {esliRules(), 8, {13, 0, 13, 0}, {13, -8, 13, -8}},
             {gommeliRules(), 11, {10, 0, 6}, {-11, -11, 6}},
             {gommeliRules(), 9, {9, 4, 3}, {9, 4, 3}},
         }) {
        Deal deal = rules.arrangeTheCards(orderedDeck());
        deal.auction.tempMaxIhale = contract;
        deal.playersTempPoints = {tricks};
        EXPECT_EQ(rules.scoreDeal(deal).values, scores);
    }
}

TEST(Scoring, Declarations) {
    const VariantRules& rules = ihalesizRules(false);
    // A met declaration gives ten points a trick plus one for each extra trick: 3 declared and 5
    // won make 30 + 2 = 32. Three extra tricks fail just as one too few does. Zero has its own
    // value of 50, won or lost.
    for (const auto [declared, tricks, score] : std::initializer_list<std::array<int, 3>>{
             {3, 3, 30}, {3, 5, 32}, {3, 6, -30}, {3, 2, -30}, {0, 0, 50}, {0, 1, -50}, {13, 13, 130}}) {
        Deal deal = rules.arrangeTheCards(orderedDeck());
        deal.auction.playerIhaleDatas[Seat(3)] = declared;
        deal.playersTempPoints[Seat(3)] = tricks;
        EXPECT_EQ(rules.scoreDeal(deal)[Seat(3)], score) << tricks << " of " << declared;
    }
}

TEST(Scoring, PrizesAndXpWithEveryTie) {
    struct Case {
        const VariantRules& rules;
        int stake;
        BySeat totals, prizes, xp;
    };
    // Four stakes of 1000 make a pool of 4000, with 3000 for the first place and 1000 for the
    // second. Tied players share the places they fill, so two seconds get 500 each and two firsts
    // 2000 each. Gommeli splits its 3000 into 2700 and 300.
    for (const auto& [rules, stake, totals, prizes, xp] : std::initializer_list<Case>{
             {ihaleliRules(), 1000, {20, 12, 12, 5}, {3000, 500, 500, 0}, {40, 18, 18, 5}},
             {ihaleliRules(), 1000, {15, 15, 3, -4}, {2000, 2000, 0, 0}, {30, 30, 3, 1}},
             {ihaleliRules(), 1000, {9, 9, 9, 9}, {1000, 1000, 1000, 1000}, {18, 18, 18, 18}},
             {ihaleliRules(), 333, {4, 4, 4, 1}, {444, 444, 444, 0}, {8, 8, 8, 1}},
             {ihaleliRules(), -100, {4, 3, 2, 1}, {300, 100, 0, 0}, {8, 4, 2, 1}},
             {ihaleliRules(), 1'000'000'000, {4, 3, 2, 1}, {INT_MAX, 1'000'000'000, 0, 0}, {8, 4, 2, 1}},
             {ihalesizRules(false), 100, {96, 95, 20, 9}, {300, 100, 0, 0}, {18, 13, 2, 1}},
             {esliRules(), 1000, {-9, 5, -9, 5}, {0, 2000, 0, 2000}, {1, 10, 1, 10}},
             {esliRules(), 1000, {5, 5, 5, 5}, {1000, 1000, 1000, 1000}, {10, 10, 10, 10}},
             {esliRules(), 1'000'000'000, {9, 4, 9, 4}, {2'000'000'000, 0, 2'000'000'000, 0}, {18, 4, 18, 4}},
             {gommeliRules(), 1000, {25, 9, -7}, {2700, 300, 0}, {4, 1, 1}},
             {gommeliRules(), 1000, {20, 15, 15}, {2700, 150, 150}, {4, 1, 1}},
             {gommeliRules(), 1000, {20, 20, 5}, {1500, 1500, 0}, {4, 4, 1}},
             {gommeliRules(), 1000, {-7, -7, -7}, {1000, 1000, 1000}, {2, 2, 2}},  // the empty fourth seat is no rival
             {gommeliRules(), 100'000'000, {3, 2, 1}, {270'000'000, 30'000'000, 0}, {2, 1, 1}},
         }) {
        const PerSeat<Award> awards = rules.settleMatch({totals}, stake);
        // Also visits the fourth seat at gommeli, whose expected prize and xp are the zeros that
        // fill up the shorter rows.
        for (const Seat seat : allSeats) {
            SCOPED_TRACE(testing::PrintToString(totals) + " at seat " + std::to_string(seat.index()));
            EXPECT_EQ(awards[seat].prize, prizes[seat.index()]);
            EXPECT_EQ(awards[seat].xp, xp[seat.index()]);
        }
    }
}

// Three times INT_MAX does not fit in an int, so the refund has to stop at INT_MAX instead of
// wrapping round.
TEST(Scoring, RefundsNeverOverflow) {
    EXPECT_EQ(ihaleliRules().roomErrorRefund(1000), 3000);
    EXPECT_EQ(gommeliRules().roomErrorRefund(101), 232);
    EXPECT_EQ(ihaleliRules().roomErrorRefund(INT_MAX), INT_MAX);
    EXPECT_EQ(gommeliRules().roomErrorRefund(INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace vantorra
