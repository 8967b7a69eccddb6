/*
 * Checks that table messages survive the trip to a TableCall and back, that decodeMessage refuses
 * malformed arguments, and that judge lets a move count only from a sender entitled to make it.
 * The games come from an ordered deck, so hands and expected numbers can be worked out by hand:
 * auctionOf opens the bidding, playOf builds on it by closing the auction and playing cards, and
 * nextCard names a card the mover then holds. The variant scripts live in the TableMessages
 * fixture, because both the layout of a call and its permitted ranges depend on the script.
 */
#include <gtest/gtest.h>

#include "account/RemoteSettings.h"
#include "platform/device/Random.h"
#include "rules/VariantRules.h"
#include "table/MessageCodec.h"
#include "table/Referee.h"
#include "variants/esli/PhotonInGameEsliScript.h"
#include "variants/gommeli/PhotonInGameGommeliScript.h"
#include "variants/ihaleli/PhotonInGameIhaleliScript.h"
#include "variants/ihalesiz/PhotonInGameIhalesizScript.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

using wire::Value;

/// Dealt from the ordered deck: at a table of four, seat n holds the whole of suit n. Seat 1 speaks first.
GameState auctionOf(const PhotonInGameScript& script) {
    GameState game{.phase = Phase::Auction, .numOfPlayedGame = 2, .finishNum = 3};
    game.playersTotalPoints = {{7, -5, 2, 0}};
    game.deal = script.rules().arrangeTheCards(orderedDeck());
    game.deal.auction.open(Seat(1));
    return game;
}

/// Seat 1 has taken the contract with the highest bid, spades are trump, and `cards` cards have been played.
GameState playOf(const PhotonInGameScript& script, int cards) {
    // Every speaker says the highest bid until the auction closes itself, so no variant needs its
    // own bidding sequence here. Each card after that is the highest valid one, which makes the
    // state depend on nothing but the script and the number of cards.
    GameState game = auctionOf(script);
    while (game.deal.auction.isIhale) {
        game.deal.auction.say(game.deal.auction.speaker(), script.rules().bidding.highestBid);
    }
    game.phase = Phase::Play;
    game.deal.startPlay(Trump::Spades);
    while (cards-- > 0) game.deal.play(script.rules().validCards(game.deal).highest());
    // Cleared so that this deal can equal one rebuilt from a call, as the round-trip test demands.
    game.deal.playerKartCakar = {};  // It does not travel.
    return game;
}

// The position counts from one: with one card on the desk, turnCount() is 1 and the next card is
// number 2. The mover must still hold a card, so this cannot be asked once the whole deal has been
// played.
ReceivedCard nextCard(const GameState& game) {
    const Deal& deal = game.deal;
    return {deal.mover(), deal.hand(deal.mover()).highest().cardID(), deal.turnCount() + 1, deal.numOfhand};
}

class TableMessages : public testing::Test {
protected:
    RemoteSettings remote;
    PhotonInGameIhaleliScript ihaleli;
    PhotonInGameIhalesizScript ihalesiz{remote};
    PhotonInGameEsliScript esli;
    PhotonInGameGommeliScript gommeli;
};

TEST_F(TableMessages, TheResumeFormCarriesItsValuesInTheAgreedOrder) {
    // Five cards make one full trick and a lead. Seat 1 leads 25, then come 38, 51 and 12; the
    // trump 51 wins, so seat 3 leads 50. Seat 0 is next with 11 as card 2 of trick 2, hence the
    // opening 0, 11, 2, 2.
    GameState game = playOf(ihaleli, 5);
    game.playerGiftIndex[Seat(2)] = 4;
    const TableCall call = encodeMessage(MoveMessage{nextCard(game), game}, ihaleli);

    EXPECT_EQ(call.event, "PlayerCardReceivedToResume");
    // Hands run from the highest card down and keep their full length, with a -1 in front for each
    // card played: seat 3 has played 51 and 50 and so starts with two. The gift set above for seat
    // 2 comes back as the 4 in the last list.
    EXPECT_EQ(Value(call.arguments), wire::parseJson(R"([0, 11, 2, 2,
        [-1,11,10,9,8,7,6,5,4,3,2,1,0], [-1,24,23,22,21,20,19,18,17,16,15,14,13],
        [-1,37,36,35,34,33,32,31,30,29,28,27,26], [-1,-1,49,48,47,46,45,44,43,42,41,40,39],
        4, 2, 1, 2, true, false, false, false, true, false, false, [0,0,0,1], [7,-5,2,0], 1, 13, 1, 3,
        [0,11,11,11,10], 3, [false,false,false,false], 1, [-1,50,-1,-1,-1], [-1,-1,4,-1]])"));
}

TEST_F(TableMessages, AVariantsBlockHoldsItsOwnHandsAndEndsWithItsOwnValue) {
    // Four cards are a trick of three and a lead, so seat 0 has played just its 15. Its hand is
    // sixteen long, and the four cards that no seat was dealt, 48 to 51, close the call.
    const TableCall ofThree = encodeMessage(MoveMessage{nextCard(playOf(gommeli, 4)), playOf(gommeli, 4)}, gommeli);
    EXPECT_EQ(Value(ofThree.arguments[4]),
              Value::arrayOf(std::vector{-1, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    // Three hands fill arguments 4 to 6, so the value after them stands at 7, where a table of
    // four has its last hand.
    EXPECT_EQ(Value(ofThree.arguments[7]), kozCode(Trump::Spades));
    EXPECT_EQ(Value(ofThree.arguments.back()), Value::arrayOf(std::vector{48, 49, 50, 51}));

    const GameState partnered = playOf(esli, 3);
    EXPECT_EQ(Value(encodeMessage(MoveMessage{nextCard(partnered), partnered}, esli).arguments.back()), 3);

    GameState declared = playOf(ihalesiz, 3);
    // Four different numbers, so that a change in the order of seats would show.
    declared.deal.auction.playerIhaleDatas = {{2, 0, 5, 13}};
    EXPECT_EQ(Value(encodeMessage(MoveMessage{nextCard(declared), declared}, ihalesiz).arguments.back()),
              Value::arrayOf(std::vector{2, 0, 5, 13}));
}

TEST_F(TableMessages, EveryVariantsBlockRestoresTheGameAtEveryCard) {
    // The form counts 31 arguments for ihaleli. The next two variants add one value of their own;
    // gommeli adds one too but has one hand fewer, which makes 31 again.
    const std::pair<const PhotonInGameScript*, std::size_t> variants[]{
        {&ihaleli, 31}, {&ihalesiz, 32}, {&esli, 32}, {&gommeli, 31}};
    for (const auto& [script, argumentCount] : variants) {
        const TableSize size = script->rules().size;
        // Stops one short of the full deal, at 51 cards for four seats of 13 and 47 for three of
        // 16, because nextCard needs a card left to name.
        for (int cards = 0; cards < size.seatCount * size.handSize; ++cards) {
            SCOPED_TRACE(std::string(script->traits.recordFolder) + " after " + std::to_string(cards));
            const GameState game = playOf(*script, cards);
            const TableCall call = encodeMessage(MoveMessage{nextCard(game), game}, *script);
            ASSERT_EQ(call.arguments.size(), argumentCount);

            const auto message = decodeMessage(call.event, call.arguments, *script);
            ASSERT_TRUE(message);
            const GameState& restored = *std::get<MoveMessage>(*message).state;
            EXPECT_TRUE(restored.deal == game.deal);
            EXPECT_EQ(restored.playersTotalPoints, game.playersTotalPoints);
        }
    }
}

TEST_F(TableMessages, WrongTypesLengthsAndRangesAreRefused) {
    // All are read with gommeli's rules: three seats and sixteen cards each. Seat 3, position 4
    // and trick 17 are therefore each one past the end. The list of passes still has to hold four
    // entries at this table of three.
    const std::pair<const char*, const char*> cases[]{
        {"PlayerCardReceived", "[0, 5, 1]"},
        {"PlayerCardReceived", "[0, 5, 1, 1, 1]"},
        {"PlayerCardReceived", R"([0, "5", 1, 1])"},
        {"PlayerCardReceived", "[3, 5, 1, 1]"},
        {"PlayerCardReceived", "[0, 5, 4, 1]"},
        {"PlayerCardReceived", "[0, 5, 1, 17]"},
        {"PlayerCardReceivedToResume", "[0, 5, 1, 1]"},
        {"PlayerSayIhaleReceived", "[0, 18, 7, 0, [false, false, false, false]]"},
        {"PlayerSayIhaleReceived", "[0, 8, 7, -1, [false, false, false, false]]"},
        {"PlayerSayIhaleReceived", "[0, 8, 7, 0, [false, false, false]]"},
        {"ChangeCard", "[0, [0, 1, 2, 16]]"},
        {"ChangeCard", "[0, [0, 1, 2, 2]]"},
        {"ChangeCard", "[0, [0, 1, 2]]"},
        {"SetPlayerIsReadyOnGameFinish", "[0, 1]"},
        {"onKickPlayer", "[7, null]"},
    };
    for (const auto& [event, arguments] : cases) {
        // The texts are valid JSON, so a refusal comes from decodeMessage and not from the parser.
        EXPECT_FALSE(decodeMessage(event, wire::parseJson(arguments)->items(), gommeli)) << event << arguments;
    }

    // The upper limit of a bid belongs to the variant: with hands of 13, a bid of 13 passes and 14
    // does not.
    const Value::Array nobodyPassed{false, false, false, false};
    EXPECT_TRUE(decodeMessage("PlayerSayIhaleReceived", {0, 13, 4, 0, nobodyPassed}, ihalesiz));
    EXPECT_FALSE(decodeMessage("PlayerSayIhaleReceived", {0, 14, 4, 0, nobodyPassed}, ihalesiz));

    // 15 is the last index accepted, next to the 16 refused above. The same arguments fail for
    // ihaleli, so the script decides whether the event is accepted at all.
    const Value::Array exchange{0, Value::Array{0, 1, 2, 15}};
    EXPECT_TRUE(decodeMessage("ChangeCard", exchange, gommeli));
    EXPECT_FALSE(decodeMessage("ChangeCard", exchange, ihaleli));

    Deck deck = orderedDeck();
    // Still 52 entries, but one card is there twice and another not at all, so checking length and
    // range alone would let it through.
    deck[0] = deck[1];
    EXPECT_FALSE(decodeMessage("startNewGame", encodeMessage(StartNewGame{deck}, ihaleli).arguments, ihaleli));
}

TEST_F(TableMessages, ABlockWithATamperedNumberIsRefusedOrCanBePlayedToItsEnd) {
    // The fixed seed makes a failing round come up again on the next run.
    Random random(1);
    for (int round = 0; round < 3000; ++round) {
        // The cast gives both branches the common base type; two different script classes would
        // not fit one conditional expression.
        const PhotonInGameScript& script = round % 2 ? static_cast<const PhotonInGameScript&>(esli) : gommeli;
        const GameState game = playOf(script, random.range(0, 48));
        TableCall call = encodeMessage(MoveMessage{nextCard(game), game}, script);
        // Range ends are exclusive, so this is a valid index. If the argument is a list, one of
        // its entries is hit instead. The new number is at most 4 in about half the rounds, which
        // suits seats and counts, and otherwise at most 53, just past the last card.
        Value* victim = &call.arguments[random.range(0, std::ssize(call.arguments))];
        if (auto* array = victim->asArray()) victim = &(*array)[random.range(0, std::ssize(*array))];
        *victim = random.range(-2, random.oneIn(2) ? 5 : 54);

        const auto message = decodeMessage(call.event, call.arguments, script);
        // Refusal is a good outcome. What is accepted must play to its end, with a card in hand
        // for every mover.
        if (!message) continue;
        Deal deal = std::get<MoveMessage>(*message).state->deal;
        while (!deal.isOver()) {
            ASSERT_TRUE(deal.hand(deal.mover()).any()) << Value(call.arguments);
            deal.play(script.rules().throwBotCard(deal, Seat(0), random));
        }
    }
}

TEST_F(TableMessages, AMoveCountsOnlyFromWhoeverMayMakeIt) {
    const GameState auction = auctionOf(ihaleli);
    const GameState lead = playOf(ihaleli, 0);     // Seat 1 holds 13..25.
    const GameState dummysTurn = playOf(esli, 2);  // Seat 3 holds 39..51.
    GameState trumpLead = lead;
    // 51 is held but may not be led. The table below still expects Apply: judge asks whether the
    // card is in the hand, not whether the rules allow it now.
    trumpLead.deal.playerCards[Seat(1)] = Hand(CardSet{Card(13), Card(51)});  // Trump is not broken yet.
    GameState exchange = playOf(gommeli, 0);
    // Copied before the phase changes, so this one stays in Phase::Play while exchange moves to
    // Phase::Exchange.
    const GameState afterExchange = exchange;
    exchange.phase = Phase::Exchange;

    const auto from = [](int seat) { return Sender{.seat = Seat(seat)}; };
    const Sender steward{.seat = Seat(0), .isSteward = true};
    const auto bid = [](int seat) { return BidMove{Seat(seat), 6, 4, Seat(1)}; };
    const auto card = [](int seat, int cardID, int position = 1, int trick = 1) {
        return ReceivedCard{Seat(seat), cardID, position, trick};
    };
    struct Case {
        const char* what;
        // A reference, so the states above must outlive the table of cases.
        const GameState& game;
        Move move;
        Sender sender;
        Verdict verdict;
    };
    // The steward may bid out of turn and act for other seats, but his card must still be the
    // mover's. Card 52 earns NoSuchCard only in turn; out of turn it is dropped like any other.
    // The dummy's card has position 3 because two cards already lie there.
    for (const Case& each : std::initializer_list<Case>{
             {"own bid", auction, bid(1), from(1), Verdict::Apply},
             {"bid out of turn", auction, bid(2), from(2), Verdict::Drop},
             {"bid for another", auction, bid(1), from(2), Verdict::Drop},
             {"bid without a seat", auction, bid(1), {}, Verdict::Drop},
             {"steward's bid out of turn", auction, bid(2), steward, Verdict::Apply},
             {"bid after the auction", lead, bid(1), steward, Verdict::Drop},
             {"trump during the auction", auction, TrumpMove{Seat(1), 2}, from(1), Verdict::Drop},
             {"own card", lead, card(1, 20), from(1), Verdict::Apply},
             {"steward's card for another", lead, card(1, 20), steward, Verdict::Apply},
             {"card for another", lead, card(1, 20), from(2), Verdict::Drop},
             {"card out of turn", lead, card(2, 30), steward, Verdict::Drop},
             {"card not held", lead, card(1, 30), from(1), Verdict::Drop},
             {"card the rules forbid", trumpLead, card(1, 51), from(1), Verdict::Apply},
             {"wrong position", lead, card(1, 20, 2), from(1), Verdict::Drop},
             {"wrong trick", lead, card(1, 20, 1, 2), from(1), Verdict::Drop},
             {"no card, in turn", lead, card(1, 52), from(1), Verdict::NoSuchCard},
             {"no card, out of turn", lead, card(2, 52), from(2), Verdict::Drop},
             {"declarer for the dummy", dummysTurn, card(3, 40, 3), from(1), Verdict::Apply},
             {"the dummy himself", dummysTurn, card(3, 40, 3), from(3), Verdict::Drop},
             {"own exchange", exchange, ExchangeMove{Seat(1)}, from(1), Verdict::Apply},
             {"defender's exchange", exchange, ExchangeMove{Seat(2)}, from(2), Verdict::Drop},
             {"player's second exchange", afterExchange, ExchangeMove{Seat(1)}, from(1), Verdict::Drop},
             {"steward's second exchange", afterExchange, ExchangeMove{Seat(1)}, steward, Verdict::NoExchangeOpen},
         }) {
        EXPECT_EQ(judge(each.game, each.move, each.sender), each.verdict) << each.what;
    }
}

}  // namespace
}  // namespace vantorra
