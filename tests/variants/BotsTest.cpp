/*
 * Pins down what the bots bid, lead, follow with and exchange, then has whole deals played out and
 * checked for consistency. The table tests lay out a deal by hand through position, ask a
 * variant's rules for one decision and compare it with the expected card or bid. The exchange
 * tests work on slot numbers in the sorted hand. The last test runs self-play through
 * playCheckedDeal, which follows each card until the hands are empty and then checks tricks and
 * prizes.
 */
#include <random>

#include <gtest/gtest.h>

#include "rules/Bots.h"
#include "sim/SelfPlay.h"
#include "support/Cards.h"
#include "variants/esli/EsliRules.h"
#include "variants/gommeli/Exchange.h"
#include "variants/gommeli/GommeliRules.h"
#include "variants/ihaleli/IhaleliRules.h"
#include "variants/ihalesiz/IhalesizBot.h"
#include "variants/ihalesiz/IhalesizRules.h"

namespace vantorra {
namespace {

/// Seat 0 is the declarer and is to move, with spades as trump. Seat 1 holds the aces and kings not placed elsewhere.
Deal position(const VariantRules& rules, const char* hand, const char* desk = "", const char* third = "") {
    Deal deal = rules.arrangeTheCards(orderedDeck());
    deal.koz = Trump::Spades;
    deal.cardsOnDesk = trick(desk);
    // Needs the desk filled first. With two cards down at a table of four, 4 - 2 = 2 makes seat 2
    // the leader, so seats 2 and 3 have thrown and seat 0 is next.
    deal.firstThrowPlayer = Seat(0).after(rules.size.seatCount - deal.turnCount(), rules.size.seatCount);
    // Cards named for the other places are taken out, so that no king or ace lies in two places at
    // once.
    const CardSet honours = CardSet::ofRanks(Rank::King, Rank::Ace) - cards(hand) - cards(desk) - cards(third);
    deal.playerCards = {{Hand(cards(hand)), Hand(honours), Hand(cards(third))}};
    return deal;
}

// The generator starts from the same default state at each call, so a table row gives the same
// card on every run.
Card botCard(const VariantRules& rules, const Deal& deal, Seat ownSeat = Seat(3)) {
    std::mt19937 generator;
    return rules.throwBotCard(deal, ownSeat, generator);
}

TEST(Bots, BidTheirEstimate) {
    struct Case {
        const VariantRules& rules;
        const char* hand;
        int highestBid, bid;
    };
    // Some hands meet two highest bids to catch the point where the answer flips: the six honours
    // bid 5 over 4 but answer 14 over 5. The ihalesiz rows go below the highest bid of 4, down to
    // 0, so there it is no floor.
    for (const auto& [rules, hand, highestBid, bid] : std::initializer_list<Case>{
             {ihaleliRules(), "AS KS QS AH KH", 4, 4},
             {ihaleliRules(), "AS KS QS AH KH QH", 4, 5},
             {ihaleliRules(), "AS KS QS AH KH QH", 5, 14},
             {esliRules(), "AS KS QS AH", 7, 7},
             {esliRules(), "AS KS QS AH", 8, 14},
             {esliRules(), "AS KS AH KH AC KC AD KD", 7, 8},
             {esliRules(), "AS KS AH KH AC KC AD KD", 8, 14},
             {gommeliRules(), "AS KS QS", 7, 7},
             {gommeliRules(), "AS KS AH KH AC KC AD KD QD", 7, 8},
             {gommeliRules(), "AS KS AH KH AC KC AD KD QD", 8, 17},
             {ihalesizRules(false), "AS KS QS 4S 3S 2S", 4, 2},
             {ihalesizRules(false), "2D", 4, 0},
             {ihalesizRules(true), "AS KS QS 4S 3S 2S", 4, 5},
             {ihalesizRules(true), "KS KH KC KD QH QC", 4, 8},
             {ihalesizRules(true), "AS KS AH KH AC KC AD KD QS 5S 4S 3S 2S", 4, 13},
         }) {
        Deal deal = position(rules, hand);
        deal.auction.open(Seat(0));
        // Written after the auction is opened, so that this value stands whatever opening it sets.
        deal.auction.tempMaxIhale = highestBid;
        EXPECT_EQ(rules.botBid(deal), bid) << hand << " over " << highestBid;
    }
}

TEST(Bots, EstimateTheirTricksFromTheDealtHand) {
    struct Case {
        const char* hand;
        double byHonours, withSpades;
    };
    // The third hand ties in with the bids above: 2.5 and 5.5 there become bids of 2 and 5 at the
    // two ihalesiz tables. The last hand has 13 cards and yet counts 15.5, so the estimate is not
    // capped at the hand size.
    for (const auto& [hand, byHonours, withSpades] : std::initializer_list<Case>{
             {"AS KS QS AH KH QH AC KC QC AD KD QD", 10.0, 12.5},
             {"JS TS 9H 2D", 0.0, 0.0},
             {"AS KS QS 4S 3S 2S", 2.5, 5.5},
             {"AS KS QS JS TS 9S 8S AH KH AC KC AD KD", 8.5, 15.5},
         }) {
        // Exact comparison of doubles works here because halves have an exact binary form.
        EXPECT_EQ(estimateByHonours(cards(hand)), byHonours) << hand;
        EXPECT_EQ(estimateWithSpades(cards(hand)), withSpades) << hand;
    }
}

// In both hands two suits tie at two cards, and the ace and king of spades do not help spades win
// the tie.
TEST(Bots, NameTheLowestOfTheirLongestSuits) {
    EXPECT_EQ(getBotBestKoz(cards("AS KS 3D 2D 5H")), Trump::Diamonds);
    EXPECT_EQ(getBotBestKoz(cards("AS KS 3H 2H 5D")), Trump::Hearts);
}

TEST(Bots, LeadEachInTheirOwnWay) {
    struct Case {
        const char *hand, *third, *ihaleli, *esli, *gommeli;
    };
    // The last two rows differ only in the hand of seat 2. That moves the esli lead from 8C to QH,
    // while gommeli, where seat 2 is no partner, stays with 8C.
    for (const auto& [hand, third, ihaleli, esli, gommeli] : std::initializer_list<Case>{
             {"AS 5S 2S", "", "AS", "AS", "AS"},
             {"KS 5S 2S", "", "2S", "2S", "2S"},
             {"2S 9H 8C", "", "8C", "8C", "8C"},
             {"9C 4C AH KH 5H 3H", "", "9C", "9C", "9C"},
             {"4H 9C 8C 2C", "", "8C", "4H", "4H"},
             {"4H 3H 2H AC 8C", "", "2H", "4H", "4H"},
             {"AH 8H 2D AD", "", "8H", "AD", "AD"},
             {"AD QD", "", "QD", "AD", "AD"},
             {"QH 9C 8C 2C", "", "8C", "8C", "8C"},
             {"QH 9C 8C 2C", "2S 3H", "8C", "QH", "8C"},  // the partner can cut clubs
         }) {
        SCOPED_TRACE(hand);
        const auto lead = [own = hand, partners = third](const VariantRules& rules) {
            return botCard(rules, position(rules, own, "", partners));
        };
        EXPECT_EQ(lead(ihaleliRules()), card(ihaleli));
        EXPECT_EQ(lead(ihalesizRules(true)), card(ihaleli));
        EXPECT_EQ(lead(esliRules()), card(esli));
        EXPECT_EQ(lead(gommeliRules()), card(gommeli));
    }
}

// With seat 1 as the highest bidder, seat 0 defends. The deal stays the same and only the client's
// own seat changes, which turns the lead from QH into 8C. In the lead table above, seat 0 is the
// declarer and plays QH even on the client of seat 3.
TEST(Bots, APartneredDefenderConsultsHisPartnerOnlyOnHisOwnClient) {
    Deal deal = position(esliRules(), "QH 9C 8C 2C", "", "2S 3H");
    deal.auction.tempMaxPlayer = Seat(1);
    EXPECT_EQ(botCard(esliRules(), deal, Seat(0)), card("QH"));
    EXPECT_EQ(botCard(esliRules(), deal, Seat(3)), card("8C"));
}

TEST(Bots, FollowToWinOrToLose) {
    struct Case {
        const char *hand, *desk, *plain, *needingTricks, *havingEnough;
    };
    // With enough tricks the bot sheds high cards that cannot win: TH rather than 4H under JH, or
    // AH once 2S has cut the hearts. The plain and needing columns part only on KH QH 4H over JH,
    // where a bot that needs tricks holds back with 4H.
    for (const auto& [hand, desk, plain, needingTricks, havingEnough] : std::initializer_list<Case>{
             {"AH QH 4H", "2H JH 3H", "QH", "QH", "4H"},
             {"TH 4H", "2H JH 3H", "4H", "4H", "TH"},
             {"AH QH 4H", "JH 2S 3H", "QH", "QH", "4H"},
             {"AH QH 4H", "JH 2S", "4H", "4H", "AH"},
             {"KH QH 4H", "JH", "QH", "4H", "4H"},
             {"KH QH", "JH", "QH", "QH", "KH"},
             {"AS 9S 4S", "8S", "AS", "AS", "4S"},
             {"QS 8S 3S 2D", "5H 9S", "QS", "QS", "2D"},
             {"QS 8S 3S", "5H KS", "3S", "3S", "3S"},
             {"2H 2D KH 9D", "5C", "2H", "2H", "9D"},  // ducking goes by card number: hearts are above clubs
             {"2H 2D KH 9D", "5C 2S", "2H", "2H", "KH"},
         }) {
        SCOPED_TRACE(testing::Message() << hand << " on " << desk);
        EXPECT_EQ(botCard(ihaleliRules(), position(ihaleliRules(), hand, desk)), card(plain));
        EXPECT_EQ(botCard(esliRules(), position(esliRules(), hand, desk)), card(plain));
        Deal deal = position(ihalesizRules(true), hand, desk);
        EXPECT_EQ(botCard(ihalesizRules(true), deal), card(havingEnough));
        // Until this line seat 0 has declared nothing and so has enough tricks; a declaration of 1
        // with none won makes it need one.
        deal.auction.playerIhaleDatas[Seat(0)] = 1;
        EXPECT_EQ(botCard(ihalesizRules(true), deal), card(needingTricks));
    }
}

TEST(Bots, FollowAtATableOfThree) {
    struct Case {
        const char *hand, *desk, *played;
    };
    // Two cards on the desk make seat 0 the last to throw here. It then wins as cheaply as it can,
    // JH over TH or QS over TS, and gives up a low card when it cannot win, as with 3S under KS.
    for (const auto& [hand, desk, played] : std::initializer_list<Case>{
             {"QH 4H", "KH", "4H"},
             {"AH JH", "9H TH", "JH"},
             {"AH JH", "TH 2S", "JH"},
             {"QS 9S 3S 2D", "5H TS", "QS"},
             {"QS 9S 3S 2D", "5H KS", "3S"},
             {"5H 2H 2D", "TC", "2H"},
         }) {
        EXPECT_EQ(botCard(gommeliRules(), position(gommeliRules(), hand, desk)), card(played))
            << hand << " on " << desk;
    }
}

// Seat 3 led JH, so seats 1 and 2 are still to throw. Since seat 2 is marked as cutting hearts,
// the ace would be wasted, and QH goes instead even though seat 1 holds the king.
TEST(Bots, KeepTheirTopCardOfASuitThatIsCut) {
    Deal deal = position(ihaleliRules(), "AH QH 4H", "JH");
    deal.playerKartCakar[Seat(2)] = CardSet::of(Suit::Hearts);
    EXPECT_EQ(botCard(ihaleliRules(), deal), card("QH"));
}

TEST(Bots, FinesseElevenTimesInAHundredWhenItIsSafe) {
    const auto finesses = [](const VariantRules& rules, Seat kingsSeat) {
        Deal deal = position(rules, "AH QH 4H", "JH");
        // position has dealt KH to seat 1, so that hand is emptied before the king is placed, or
        // the finesse would face a second king.
        deal.playerCards[Seat(1)] = {};
        deal.playerCards[kingsSeat] = Hand(cards("KH"));
        // One generator runs through all the throws; botCard would restart it each time and repeat
        // a single answer. Dividing 20,000 throws by 200 gives a percentage, whose standard
        // deviation near 11 is about 0.22.
        std::mt19937 generator(3);
        int count = 0;
        for (int i = 0; i < 20'000; ++i) count += rules.throwBotCard(deal, Seat(0), generator) == card("QH");
        return count / 200.0;
    };
    // Seat 3 led at a table of four and can no longer play the king, whereas seat 2 still can. At
    // a table of three seat 2 is the leader.
    EXPECT_NEAR(finesses(ihaleliRules(), Seat(3)), 11, 0.5);
    EXPECT_EQ(finesses(ihaleliRules(), Seat(2)), 0);
    EXPECT_EQ(finesses(gommeliRules(), Seat(2)), 0) << "this bot minds the leader's hand too";
}

TEST(Exchange, NamesFourDistinctSlots) {
    const auto botSlots = [](const char* hand) { return botExchange(position(gommeliRules(), hand)); };
    // Slots count from 0 in hand order, so 2, 3, 4 and 5 give up 8H, 2H, 5C and 4C.
    EXPECT_EQ(botSlots("2S 9H 8H 2H 5C 4C 3C"), (ExchangeSlots{2, 3, 4, 5}));
    EXPECT_EQ(botSlots("AS KS QS JS TS 9S 8S 7S AH 2H AC KC 2C"), (ExchangeSlots{9, 12, 2, 3}));
    EXPECT_EQ(botSlots("AS KS QS 2H AC 2C"), (ExchangeSlots{3, 5, 2, 4}));
    // Missing slots are filled from the top down, passing over those already named: 15 is taken,
    // so 14 and 13 follow.
    EXPECT_EQ(topUpExchange(std::array{3, 15}), (ExchangeSlots{3, 15, 14, 13}));

    EXPECT_TRUE(exchangeFromSlots(std::array{0, 15, 7, 8}));
    // In turn: too few slots, one past the last slot 15, a negative one, and a repeated one.
    for (const auto& wrong :
         std::initializer_list<std::vector<int>>{{0, 1, 2}, {0, 1, 2, 16}, {-1, 1, 2, 3}, {3, 1, 2, 3}}) {
        EXPECT_FALSE(exchangeFromSlots(wrong));
    }
}

TEST(Exchange, TakesTheGivenUpCardsOutOfTheGame) {
    Deal deal = gommeliRules().arrangeTheCards(orderedDeck());
    // Seat 0 starts with 4C 3C 2C and the whole diamond suit, so these slots are AD, KD, 4C and
    // 2D. The four top spades come in, and with AD and KD gone the queen is the best diamond left.
    exchangeCards(deal, {3, 4, 0, 15});
    EXPECT_EQ(deal.hand(Seat(0)), cards("AS KS QS JS 3C 2C QD JD TD 9D 8D 7D 6D 5D 4D 3D"));
    EXPECT_EQ(deal.playerCards[Seat(0)].at(0), card("AS"));
    EXPECT_EQ(deal.maxCards(Suit::Diamonds), Rank::Queen);
}

// An ASSERT leaves only this function, so the caller has to check for a fatal failure itself.
// Erasing each card as it is thrown catches one that is played twice.
void playCheckedDeal(const VariantRules& rules, sim::SelfPlay& play, int stake) {
    const auto [seatCount, handSize] = rules.size;
    Deal deal = play.startDeal();
    ASSERT_FALSE(deal.auction.isClickedPass[deal.declarer()]);
    CardSet unplayed = deal.cardsStillOut();
    ASSERT_EQ(unplayed.size(), seatCount * handSize);
    while (!deal.isOver()) {
        const Card chosen = play.chooseCard(deal);
        ASSERT_TRUE(rules.isCardValid(deal, chosen) && unplayed.contains(chosen)) << testing::PrintToString(chosen);
        unplayed.erase(chosen);
        deal.play(chosen);
    }
    ASSERT_TRUE(unplayed.empty());

    // Summed in 64 bits, since four times a large stake does not fit in an int.
    std::int64_t tricks = 0, paid = 0;
    for (const int won : deal.playersTempPoints) tricks += won;
    for (const Award& award : rules.settleMatch(rules.scoreDeal(deal), stake)) paid += award.prize;
    // At a partnered table each trick counts for both partners, so 13 tricks add up to 26.
    ASSERT_EQ(tricks, handSize * (rules.isPartnered ? 2 : 1));
    ASSERT_LE(paid, std::int64_t{stake} * seatCount) << "stake " << stake;
}

TEST(SelfPlay, KeepsTheInvariantsOfEveryVariant) {
    using Players = sim::SelfPlay::Players;
    for (const VariantRules* rules :
         {&ihaleliRules(), &ihalesizRules(false), &ihalesizRules(true), &esliRules(), &gommeliRules()}) {
        for (const Players players : {Players::Random, Players::Bots}) {
            for (unsigned seed = 0; seed < 1000; ++seed) {
                std::mt19937 generator(seed);
                sim::SelfPlay play(*rules, players, generator);
                // The shift runs from 1 to 24. At least one bit is dropped, so the stake fits in
                // an int without turning negative, and the largest shift leaves stakes of at most
                // 255.
                const int stake = static_cast<int>(generator() >> (1 + seed % 24));
                ASSERT_NO_FATAL_FAILURE(playCheckedDeal(*rules, play, stake))
                    << "mode " << modeCode(rules->mode) << ", seed " << seed;
            }
        }
    }
}

}  // namespace
}  // namespace vantorra
