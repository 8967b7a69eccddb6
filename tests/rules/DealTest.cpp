/*
 * Checks the rules of the card game without the engine, from seats and shuffling to bidding and
 * the play of a trick. Several tests start from the ordered deck, which dealt in blocks of
 * thirteen gives four seats one whole suit each, so hands are known in advance. Generators have
 * fixed seeds, and two of equal seed run side by side where results are compared. What differs
 * between variants is reached through their VariantRules.
 */
#include <numeric>
#include <random>

#include <gtest/gtest.h>

#include "rules/LegalCards.h"
#include "rules/Slot.h"
#include "support/Cards.h"
#include "variants/esli/EsliRules.h"
#include "variants/gommeli/GommeliRules.h"
#include "variants/ihaleli/IhaleliRules.h"
#include "variants/ihalesiz/IhalesizRules.h"

namespace vantorra {
namespace {

TEST(Slots, ThreeSeatsLeaveTheTopEmpty) {
    EXPECT_EQ(slotOf(Seat(1), Seat(3), 4), Slot::Top);
    EXPECT_EQ(slotOf(Seat(0), Seat(2), 3), Slot::Right);
    EXPECT_EQ(slotOf(Seat(1), Seat(2), 3), Slot::Left);
    EXPECT_EQ(seatAt(Slot::Top, Seat(2), 3), std::nullopt);
}

TEST(Seat, TurnsGoRoundTheTable) {
    for (const int seatCount : {3, 4}) {
        for (const Seat seat : seats(seatCount)) {
            for (int turns = 0; turns < 3 * seatCount; ++turns)
                EXPECT_EQ(seat.after(turns, seatCount).index(), (seat.index() + turns) % seatCount) << turns;
        }
    }
}

TEST(CardSet, PicksAndCountsInHandOrder) {
    std::vector<CardSet> sets{CardSet(),
                              CardSet::all(),
                              CardSet{Card(0)},
                              CardSet{Card(51)},
                              cards("AS 2D"),
                              CardSet::of(Rank::Eight),
                              CardSet::ofRanks(Rank::Two, Rank::Five)};
    std::mt19937_64 generator(5);
    for (int i = 0; i < 200; ++i) {
        CardSet set;
        for (const Card card : CardSet::all())
            if (generator() % 3 == 0) set.insert(card);
        sets.push_back(set);
    }
    for (const CardSet set : sets) {
        int index = 0;
        // Iteration order is the reference: at must give the card at that place and indexOf must
        // give the place back.
        for (const Card card : set) {
            ASSERT_EQ(set.at(index), card) << index;
            ASSERT_EQ(set.indexOf(card), index);
            ++index;
        }
        ASSERT_EQ(set.size(), index);
    }
}

TEST(Shuffle, EveryCardReachesEverySeatEquallyOften) {
    constexpr int deals = 20'000;
    std::mt19937 generator(1);
    std::array<PerSeat<int>, cardCount> dealt{};
    for (int i = 0; i < deals; ++i) {
        Deck deck = orderedDeck();
        shuffleCards(deck, {}, generator);
        ASSERT_TRUE(checkIfNoColor(deck, {}));
        for (int position = 0; position < cardCount; ++position) ++dealt[deck[position].cardID()][Seat(position / 13)];
    }
    for (const auto& counts : dealt) {
        // A card is expected at a seat 20000 / 4 = 5000 times, within 300. The standard deviation
        // is about 61, so a fair shuffle stays well inside.
        for (const int count : counts) EXPECT_NEAR(count, deals / 4.0, deals * 0.015);
    }
}

TEST(Shuffle, DrawsAsOneBoundedDrawForEachPlace) {
    // So that a seed deals what it always dealt: from the last place down, a draw below the places left.
    std::mt19937_64 whole(3), drawByDraw(3);
    Deck shuffled = orderedDeck(), expected = orderedDeck();
    Chance(whole).shuffle(shuffled);
    const Chance draws(drawByDraw);
    // Draws from 0 to last, both included, so a card may stay where it is; place 0 needs no draw,
    // which makes 51.
    for (int last = cardCount - 1; last > 0; --last) std::swap(expected[last], expected[draws.below(last + 1)]);
    EXPECT_EQ(shuffled, expected);
    EXPECT_EQ(whole(), drawByDraw());
}

TEST(Shuffle, GivesUpAfterTwentyFiveSweeps) {
    std::mt19937 once(7), sweepBySweep(7);
    Deck hopeless = orderedDeck(), expected = orderedDeck();
    // The empty set lets no result pass, so the sweeps are used up; the full set accepts the
    // first. A sweep goes on from the deck as it lies, so 25 single ones match.
    shuffleCards(hopeless, {}, once, CardSet());
    for (int sweep = 0; sweep < 25; ++sweep) shuffleCards(expected, {}, sweepBySweep, CardSet::all());
    EXPECT_EQ(hopeless, expected);
}

TEST(Deck, OnlyAPermutationIsADeck) {
    std::vector<int> ids(cardCount);
    std::iota(ids.begin(), ids.end(), 0);
    EXPECT_EQ(deckFromIDs(ids), orderedDeck());
    EXPECT_FALSE(deckFromIDs(std::span(ids).first(51)));
    // Below the range, above it, and a card that occurs twice, since ids[1] is 1 already.
    for (const int wrong : {-1, 52, 1}) {
        ids[0] = wrong;
        EXPECT_FALSE(deckFromIDs(ids)) << wrong;
    }
}

TEST(Deck, IsDealtInBlocks) {
    EXPECT_EQ(ihaleliRules().arrangeTheCards(orderedDeck()).hand(Seat(2)), CardSet::of(Suit::Hearts));
    const Deal ofThree = gommeliRules().arrangeTheCards(orderedDeck());
    // Sixteen cards a seat: seat 1 gets 16 to 31, and a hand counts from its highest card. The
    // last four, 48 to 51, stay over.
    EXPECT_EQ(ofThree.playerCards[Seat(1)].at(0), Card(31));
    EXPECT_EQ(ofThree.playerCards[Seat(1)].at(15), Card(16));
    EXPECT_EQ(ofThree.lastFourCards, (std::array{Card(48), Card(49), Card(50), Card(51)}));
}

TEST(Hand, KeepsItsSlotsAndRefusesNonsense) {
    Hand hand = *Hand::fromIDs(std::array{51, noCardID, 30, 4});
    hand.remove(Card(30));
    EXPECT_EQ(hand.slotOf(Card(4)), 3);
    // Before the first slot, empty from the start, emptied by the removal, past the end, and past
    // the sixteen slots a hand can have.
    for (const int slot : {-1, 1, 2, 4, 16}) EXPECT_FALSE(hand.at(slot)) << slot;
    EXPECT_FALSE(Hand::fromIDs(std::array{5, 5}));
    EXPECT_FALSE(Hand::fromIDs(std::array{52}));
    EXPECT_FALSE(Hand::fromIDs(std::vector(17, noCardID)));
}

TEST(Auction, EndsWithTheRightDeclarer) {
    // Marks a pass in the table; the real value is asked of the variant, and 0 is already a choice
    // in the last row.
    constexpr int passed = -1;
    struct Turn {
        int seat, choice;
    };
    struct Case {
        const VariantRules& rules;
        std::vector<Turn> turns;
        int declarer, contract;
    };
    // If all pass, the first speaker declares at 4 or 7, depending on the variant. A bid of 13, or
    // 16 with three seats, ends the auction at once. In the last row 13 ends nothing: four seats
    // speak once, and the first declares at 4.
    for (const auto& [rules, turns, declarer, contract] : std::initializer_list<Case>{
             {ihaleliRules(), {{0, passed}, {1, passed}, {2, passed}, {3, passed}}, 0, 4},
             {esliRules(), {{3, passed}, {0, passed}, {1, passed}, {2, passed}}, 3, 7},
             {gommeliRules(), {{2, passed}, {0, passed}, {1, passed}}, 2, 7},
             {ihaleliRules(), {{0, 5}, {1, 6}, {2, passed}, {3, passed}, {0, passed}}, 1, 6},
             {ihaleliRules(), {{0, 5}, {1, 13}}, 1, 13},
             {ihaleliRules(), {{2, 5}, {3, passed}, {0, passed}, {1, passed}}, 2, 5},
             {gommeliRules(), {{0, 13}, {1, 16}}, 1, 16},
             {gommeliRules(), {{0, passed}, {1, 9}, {2, passed}, {0, passed}}, 1, 9},
             {gommeliRules(), {{0, 8}, {1, 9}, {2, 10}, {0, 11}, {1, passed}, {2, passed}}, 0, 11},
             // Seats that have passed are skipped, the first speaker among them.
             {ihaleliRules(), {{0, 5}, {1, passed}, {2, 6}, {3, 7}, {0, passed}, {2, 8}, {3, 9}, {2, passed}}, 3, 9},
             {ihalesizRules(false), {{1, 0}, {2, 13}, {3, 13}, {0, 0}}, 1, 4},
         }) {
        Auction auction = rules.arrangeTheCards(orderedDeck()).auction;
        auction.open(Seat(turns[0].seat));
        for (const auto [seat, choice] : turns) {
            // Checked before the turn and again after the loop, so the auction must close exactly
            // on the last turn listed.
            ASSERT_TRUE(auction.isIhale) << "contract " << contract;
            ASSERT_EQ(auction.speaker().index(), seat) << "contract " << contract;
            auction.say(Seat(seat), auction.codeFor(choice == passed ? rules.bidding.pass() : choice));
        }
        EXPECT_FALSE(auction.isIhale) << "contract " << contract;
        EXPECT_EQ(auction.tempMaxPlayer.index(), declarer);
        EXPECT_EQ(auction.tempMaxIhale, contract);
    }
}

TEST(LegalCards, DutiesOfLeaderAndFollower) {
    struct Case {
        const char *hand, *desk, *mustBeat, *mustFollow;
    };
    // To a led card, mustBeat asks to follow suit, or else to trump, and to beat the trick if
    // possible: 9S against 7S, but 9S or 5S against JS. mustFollow asks for the suit alone.
    for (const auto& [hand, desk, mustBeat, mustFollow] : std::initializer_list<Case>{
             {"AS 3H", "", "3H", "3H"},
             {"AS 3S", "", "AS 3S", "AS 3S"},
             {"AH 3H 5S", "QH", "AH", "AH 3H"},
             {"AH 3H 5S", "QH 2S", "AH 3H", "AH 3H"},  // already trumped: no duty to beat
             {"KH 3H 5S", "QH AH", "KH 3H", "KH 3H"},
             {"KS 3S AH", "5S QS", "KS", "KS 3S"},
             {"9S 5S 2D", "QH", "9S 5S", "9S 5S 2D"},
             {"9S 5S 2D", "QH 7S", "9S", "9S 5S 2D"},
             {"9S 5S 2D", "QH JS", "9S 5S", "9S 5S 2D"},
             {"AC 2D", "QH 7S", "AC 2D", "AC 2D"},
             {"AH 2D", "5S", "AH 2D", "AH 2D"},
         }) {
        SCOPED_TRACE(testing::Message() << hand << " on " << desk);
        EXPECT_EQ(legalCards(cards(hand), trick(desk), Trump::Spades, false), cards(mustBeat));
        EXPECT_EQ(legalCardsFollowingSuit(cards(hand), trick(desk), Trump::Spades, false), cards(mustFollow));
    }
    // The flag lifts the ban on leading trumps, which otherwise yields only for a hand of nothing
    // else.
    EXPECT_EQ(legalCards(cards("AS 3H"), {}, Trump::Spades, true), cards("AS 3H"));
}

TEST(Trick, GoesToTheHighestTrumpOrTheHighestOfTheLedSuit) {
    EXPECT_EQ(trick("AH 2D KH 3H").winningIndex(Trump::Diamonds), 1);
    EXPECT_EQ(trick("AH 2D 3D 3H").winningIndex(Trump::Diamonds), 2);
    EXPECT_EQ(trick("2H AS AC 3H").winningIndex(Trump::Diamonds), 3);
}

TEST(Deal, RemembersWhatATrickRevealed) {
    // From the ordered deck each seat holds one whole suit.
    for (const VariantRules* rules : {&ihaleliRules(), &esliRules()}) {
        Deal deal = rules->arrangeTheCards(orderedDeck());
        deal.auction.open(Seat(0));
        deal.startPlay(Trump::Hearts);
        deal.play(card("AD"));
        deal.play(card("2C"));
        // With partners the flag is set before the first trump falls; in the other variant it
        // takes the 2H below.
        EXPECT_EQ(deal.isKozAtildi, rules->isPartnered);
        EXPECT_TRUE(deal.cutSuits().empty()) << "a discard marks nothing";
        deal.play(card("2H"));
        const auto completed = deal.play(card("AS"));

        ASSERT_TRUE(completed);
        EXPECT_EQ(completed->winner, Seat(2));
        EXPECT_EQ(deal.mover(), Seat(2));
        EXPECT_TRUE(deal.isKozAtildi);
        // Seat 2 trumped a diamond lead and so is known to hold none. With the ace gone, the king
        // is the highest diamond left.
        EXPECT_EQ(deal.playerKartCakar[Seat(2)], CardSet::of(Suit::Diamonds));
        EXPECT_EQ(deal.maxCards(Suit::Diamonds), Rank::King);
        // The trick counts for the winner, seat 2, and with partners for seat 0 opposite as well.
        EXPECT_EQ(deal.playersTempPoints.values, (std::array{rules->isPartnered ? 1 : 0, 0, 1, 0}));
    }
}

}  // namespace
}  // namespace vantorra
