/*
 * Packs a running game into a flat list of message arguments and rebuilds it from one. Entries
 * have no names, so writeStateBlock() and readStateBlock() must handle the same fields in the same
 * order, and the script adds and reads its own entries at the end. Reading checks each value's
 * range first, then whether hands, desk, counters and phase fit together. Values that follow from
 * others are sent, but on arrival they are only read past.
 */
#include "table/StateBlock.h"

#include <algorithm>

#include "rules/VariantRules.h"
#include "table/PhotonInGameScript.h"

namespace vantorra {
namespace {

using wire::Value;

/// The desk and the top cards travel as five entries, of which the first carries nothing.
constexpr int entriesFromOne = 5;
// Stands in the top-card list for a suit that has no top rank.
constexpr int suitExhausted = -1;
// One range for cards and empty places, which works only while noCardID lies below the card IDs.
constexpr ArgumentReader::Range cardOrNone{noCardID, cardCount - 1};

Value handValue(const Hand& hand, int handSize) {
    Value::Array cardIDs;
    // Writes handSize entries however many cards are left. An empty slot goes out as noCardID, so
    // the remaining cards keep their positions.
    for (int slot = 0; slot < handSize; ++slot) {
        const auto card = hand.at(slot);
        cardIDs.emplace_back(card ? card->cardID() : noCardID);
    }
    return cardIDs;
}

Value maxCardsValue(const Deal& deal) {
    // The leading 0 fills the unused first entry, and it lies inside the range that the reader
    // demands of this list.
    Value::Array ranks{0};
    for (const Suit suit : allSuits) {
        const auto rank = deal.maxCards(suit);
        ranks.emplace_back(rank ? static_cast<int>(*rank) : suitExhausted);
    }
    return ranks;
}

Value deskValue(const Trick& desk) {
    Value::Array cardIDs{noCardID};
    for (const Card card : desk) cardIDs.emplace_back(card.cardID());
    // Two cards with the IDs 7 and 30 travel as noCardID, 7, 30, noCardID, noCardID. The fixed
    // length lets the reader ask for five numbers whatever the trick's progress.
    cardIDs.resize(entriesFromOne, noCardID);
    return cardIDs;
}

void readHands(ArgumentReader& reader, Deal& deal) {
    for (const Seat seat : seats(deal.size.seatCount)) {
        const auto hand = Hand::fromIDs(reader.numbers(deal.size.handSize, cardOrNone));
        reader.require(hand.has_value());
        // An empty hand takes the place of one that cannot be built, so the code does not count on
        // require() to stop it.
        deal.playerCards[seat] = hand.value_or(Hand());
    }
}

Trick readDesk(ArgumentReader& reader, int turnCount) {
    const std::vector<int> cardIDs = reader.numbers(entriesFromOne, cardOrNone);
    Trick desk;
    // Skips the first entry and reads only as many as have been played: with turnCount 2, entries
    // 1 and 2. What follows them is not looked at. The count must not exceed 4, which holds
    // because the caller limits it to one less than the number of seats.
    for (const int cardID : std::span(cardIDs).subspan(1, turnCount)) {
        const auto card = Card::fromID(cardID);
        reader.require(card.has_value());
        desk.add(card.value_or(Card()));
    }
    return desk;
}

// Play needs a trump. The other phases come before the first card, so they need the first trick
// and an empty desk. An auction must also have a bidder left, and a trump choice makes no sense
// where the rules fix the trump.
bool isPhaseConsistent(const GameState& game, const VariantRules& rules) {
    const Deal& deal = game.deal;
    if (game.phase == Phase::Play) return deal.koz != Trump::None;
    const bool isUnplayed = deal.numOfhand == 1 && deal.cardsOnDesk.empty();
    if (game.phase == Phase::Auction) return isUnplayed && deal.auction.ihaleCount < deal.size.seatCount;
    return isUnplayed && rules.fixedTrump == Trump::None;
}

}  // namespace

bool areCardsConsistent(const Deal& deal) {
    int total = deal.turnCount();
    for (int turn = 0; turn < deal.size.seatCount; ++turn) {
        const int held = deal.hand(deal.firstThrowPlayer.after(turn, deal.size.seatCount)).size();
        // Whoever has already played to the current trick has played one card more than the rest.
        // With 13 cards each, numOfhand 4 and two cards on the desk, the first two players must
        // hold 9 and the other two 10.
        const int played = deal.numOfhand - (turn < deal.turnCount() ? 0 : 1);
        if (held + played != deal.size.handSize) return false;
        total += held;
    }
    // In that example the total is 2 + 9 + 9 + 10 + 10 = 40. A union counts a card that turns up
    // twice only once, so a duplicate makes it smaller than the total.
    return (deal.cardsStillOut() | deal.cardsOnDesk.cards()).size() == total;
}

ArgumentReader::Range contractRange(const Bidding& bidding) {
    // The lower end is the forced opening, so a highest bid below it is refused even while nobody
    // has raised.
    return {bidding.forcedOpening, bidding.highestBid};
}

void writeStateBlock(Value::Array& arguments, const GameState& game, const PhotonInGameScript& script) {
    const Deal& deal = game.deal;
    const Auction& auction = deal.auction;
    // True when the card about to be played is the last of the deal. Together with isLastDeal() it
    // sets at most one of the two ending flags below.
    const bool isLastCard = game.phase == Phase::Play && deal.isLastTrick() && deal.isLastToPlay();

    for (const Seat seat : seats(game.seatCount())) {
        arguments.push_back(handValue(deal.playerCards[seat], deal.size.handSize));
    }
    // The order of these entries is the message format. An entry added, removed or moved here
    // needs the same change in readStateBlock(), or the fields after it are read as something
    // else.
    arguments.insert(arguments.end(), {kozCode(deal.koz),
                                       deal.numOfhand,
                                       deal.turnCount(),
                                       game.numOfPlayedGame,
                                       deal.isKozAtildi,
                                       game.phase == Phase::Auction,
                                       game.phase == Phase::TrumpChoice,
                                       auction.isBidIncreased,
                                       game.phase == Phase::Play,
                                       isLastCard && !game.isLastDeal(),
                                       isLastCard && game.isLastDeal(),
                                       Value::arrayOf(deal.playersTempPoints),
                                       Value::arrayOf(game.playersTotalPoints),
                                       auction.ihaleOrderPlayer.index(),
                                       auction.tempMaxIhale,
                                       auction.tempMaxPlayer.index(),
                                       deal.firstThrowPlayer.index(),
                                       maxCardsValue(deal),
                                       game.finishNum,
                                       Value::arrayOf(auction.isClickedPass),
                                       auction.ihaleCount,
                                       deskValue(deal.cardsOnDesk),
                                       Value::arrayOf(game.playerGiftIndex)});
    script.writeBlockEnd(arguments, deal);
}

GameState readStateBlock(ArgumentReader& reader, const PhotonInGameScript& script) {
    const VariantRules& rules = script.rules();
    // Starts from an arranged deck so that the deal has the sizes of the rules. The hands dealt
    // here are replaced by readHands().
    GameState game{.deal = rules.arrangeTheCards(orderedDeck())};
    Deal& deal = game.deal;
    Auction& auction = deal.auction;

    readHands(reader, deal);
    // The dereference relies on trumpFromCode() knowing each code from 0 to suitCount.
    deal.koz = *trumpFromCode(reader.number({0, suitCount}));
    deal.numOfhand = reader.number({1, rules.size.handSize});
    // A full trick is not accepted: at four seats the count runs from 0 to 3. It is kept until the
    // desk is read, many entries later.
    const int turnCount = reader.number({0, rules.size.seatCount - 1});
    game.numOfPlayedGame = reader.number({1, mostDeals});
    deal.isKozAtildi = reader.flag();
    auction.isIhale = reader.flag();
    const bool isKoz = reader.flag();
    auction.isBidIncreased = reader.flag();
    const bool isCardThrowingScreen = reader.flag();
    reader.flag();  // Whether the deal or the match ends with this move follows from the move itself.
    reader.flag();
    deal.playersTempPoints = reader.numberPerSeat({0, rules.size.handSize});
    game.playersTotalPoints = reader.numberPerSeat({});
    auction.ihaleOrderPlayer = reader.seat();
    auction.tempMaxIhale = reader.number(contractRange(rules.bidding));
    auction.tempMaxPlayer = reader.seat();
    deal.firstThrowPlayer = reader.seat();
    reader.numbers(entriesFromOne, {suitExhausted, rankCount - 1});  // The top cards follow from the hands.
    game.finishNum = reader.number({1, mostDeals});
    auction.isClickedPass = reader.flagPerSeat();
    auction.ihaleCount = reader.number({0, rules.size.seatCount});
    deal.cardsOnDesk = readDesk(reader, turnCount);
    game.playerGiftIndex = reader.numberPerSeat({.lowest = noGift});

    // Exactly one of the three flags must be set. Without this check a message with none would
    // pass as Phase::Play below, and one with two would take whichever is tested first.
    reader.require(int{auction.isIhale} + int{isKoz} + int{isCardThrowingScreen} == 1);
    game.phase = auction.isIhale ? Phase::Auction : isKoz ? Phase::TrumpChoice : Phase::Play;
    script.readBlockEnd(reader, game);
    // Comes last because it compares fields from all over the block, such as the hands with the
    // desk and the first player.
    reader.require(areCardsConsistent(deal) && isPhaseConsistent(game, rules));
    return game;
}

}  // namespace vantorra
