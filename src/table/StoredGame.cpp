/*
 * Turns a running game into one flat JSON array and rebuilds it from that text. No value in the
 * text carries a name, so the order of writing in storedGameText and the order of reading in
 * readStoredGame are one contract: whatever is added, dropped or moved in one must change in the
 * other. Text goes out through ArrayWriter and comes back through a full parse and an
 * ArgumentReader. The reader is asked only once, at the end, whether all went well, so the steps
 * between have to bear values that were refused.
 */
#include "table/StoredGame.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/VariantRules.h"
#include "table/PhotonInGameScript.h"
#include "table/StateBlock.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

using wire::Value;

/// Raised whenever the values change, so that a game kept by an older build is left alone.
constexpr int format = 1;
// Starts at noCardID, so that an empty place in a hand, on the desk or among the left-over cards
// passes the range check.
constexpr ArgumentReader::Range cardOrNone{noCardID, cardCount - 1};
// One bit for each suit: with four suits, (1 << 4) - 1 = 15.
constexpr int allSuitsMask = (1 << suitCount) - 1;
/// More than a game at a table of four takes, so that its text is not moved as it grows.
constexpr std::size_t expectedLength = 512;

/// Writes the stored game's JSON array as it goes. A game is kept after every move, so it is written straight to text,
/// with no tree of values in between; the text is the same as that tree's.
class ArrayWriter {
public:
    // The string's size is room to write in. The length of the text is `used_`, until finish()
    // cuts the string to it.
    ArrayWriter() : text_(expectedLength, '\0') { text_[used_++] = '['; }

    ArrayWriter& operator<<(int number) {
        makeRoom(1 + maxDigits);
        separate();
        // The room made above fits the longest int, so to_chars cannot fail and its error code is
        // not looked at. separate() moves `used_`, so it has to run before end() is taken.
        used_ = static_cast<std::size_t>(std::to_chars(end(), end() + maxDigits, number).ptr - text_.data());
        return *this;
    }
    ArrayWriter& operator<<(bool flag) {
        const std::string_view word = flag ? "true" : "false";
        makeRoom(1 + word.size());
        separate();
        used_ += word.copy(end(), word.size());
        return *this;
    }
    /// A nested array of every item of `range`, padded with `padding` up to `length` items.
    template <class Range>
    ArrayWriter& nested(const Range& range, std::size_t length = 0, int padding = 0) {
        makeRoom(2);
        separate();
        text_[used_++] = '[';
        // The first item inside the bracket takes no comma, though the array itself may have
        // needed one.
        isFirst_ = true;
        std::size_t count = 0;
        for (const auto& item : range) {
            *this << item;
            ++count;
        }
        // With a length of 4 and a padding of -1, the items 7 and 12 become [7,12,-1,-1]. A range
        // longer than `length` is written whole.
        for (; count < length; ++count) *this << padding;
        makeRoom(1);
        text_[used_++] = ']';
        // Needed for an empty array, which leaves the flag set: the next outer item would
        // otherwise follow the bracket without a comma.
        isFirst_ = false;
        return *this;
    }

    // Gives the text away, so it can be called only on a writer that is done with.
    std::string finish() && {
        makeRoom(1);
        text_[used_++] = ']';
        text_.resize(used_);
        return std::move(text_);
    }

private:
    // For an int of 32 bits digits10 is 9, and two more make 11, the length of -2147483648: its
    // tenth digit and its sign.
    static constexpr std::size_t maxDigits = std::numeric_limits<int>::digits10 + 2;

    /// The text is written in place, past `used_`, so that a number costs no call into the string. Each item makes
    /// room for all that it writes, its comma with it.
    void makeRoom(std::size_t count) {
        // With 512 characters of room, 505 used and 12 wanted, the text grows to 1024. Growing can
        // move it, so a pointer from end() does not outlast the next call.
        if (text_.size() - used_ < count) text_.resize(std::max(2 * text_.size(), used_ + count));
    }
    void separate() {
        if (!std::exchange(isFirst_, false)) text_[used_++] = ',';
    }
    char* end() { return text_.data() + used_; }

    std::string text_;
    std::size_t used_ = 0;
    bool isFirst_ = true;
};

// The view is lazy: the ids are worked out while nested() walks it, so the cards must still be
// there then.
auto cardIDs(const auto& cards) {
    return cards | std::views::transform(&Card::cardID);
}

// Goes by slot and writes noCardID for an empty one, so the array always has `handSize` items and
// each card keeps its place.
auto handIDs(const Hand& hand, int handSize) {
    return std::views::iota(0, handSize) |
           std::views::transform([&hand](int slot) { return hand.at(slot) ? hand.at(slot)->cardID() : noCardID; });
}

/// A seat cuts whole suits only.
int suitMask(CardSet cards) {
    // The first card of a suit stands for the whole suit. Suits with the values 0 and 2 give 1 + 4
    // = 5, which suitsOf() turns back into the two suits.
    int mask = 0;
    for (const Suit suit : allSuits) {
        if (cards.contains(*CardSet::of(suit).begin())) mask |= 1 << static_cast<int>(suit);
    }
    return mask;
}

CardSet suitsOf(int mask) {
    CardSet cards;
    for (const Suit suit : allSuits) {
        if (mask & (1 << static_cast<int>(suit))) cards = cards | CardSet::of(suit);
    }
    return cards;
}

// Empty for text that is not JSON and for JSON that is not an array.
std::optional<Value::Array> parseArray(std::string_view text) {
    auto json = wire::parseJson(text);
    if (!json || !json->asArray()) return std::nullopt;
    return std::move(*json->asArray());
}

}  // namespace

std::string storedGameText(const SavedGame& saved) {
    const GameState& game = saved.game;
    const Deal& deal = game.deal;
    const Auction& auction = deal.auction;
    ArrayWriter values;
    values << format << modeCode(saved.alone_game_mode) << saved.alone_game_start_coin
           << saved.alone_player_seat_number.index() << static_cast<int>(game.phase) << game.numOfPlayedGame
           << game.finishNum;
    values.nested(game.playersTotalPoints).nested(game.playerGiftIndex);
    for (const Seat seat : seats(game.seatCount())) values.nested(handIDs(deal.playerCards[seat], deal.size.handSize));
    PerSeat<int> cuts{};
    for (const Seat seat : allSeats) cuts[seat] = suitMask(deal.playerKartCakar[seat]);
    // Padded to a fixed length, since the reader asks for exactly that many; so are the cards on
    // the desk below.
    values.nested(cardIDs(deal.lastFourCards), leftOverCount, noCardID);
    values << auction.isIhale << auction.ihaleOrderPlayer.index() << auction.ihaleCount << auction.tempMaxIhale
           << auction.tempMaxPlayer.index();
    values.nested(auction.isClickedPass) << auction.isBidIncreased;
    values.nested(auction.playerIhaleDatas)
        << kozCode(deal.koz) << deal.isKozAtildi << deal.numOfhand << deal.firstThrowPlayer.index();
    values.nested(cardIDs(deal.cardsOnDesk), maxSeats, noCardID).nested(deal.playersTempPoints).nested(cuts);
    return std::move(values).finish();
}

std::optional<GameMode> storedGameMode(std::string_view text) {
    const auto values = parseArray(text);
    // The size is checked before the first two values are touched.
    if (!values || values->size() < 2 || (*values)[0].asInt() != format) return std::nullopt;
    return gameModeFromCode((*values)[1].asInt64().value_or(-1));
}

std::optional<SavedGame> readStoredGame(std::string_view text, const PhotonInGameScript& script) {
    const auto values = parseArray(text);
    if (!values) return std::nullopt;
    const VariantRules& rules = script.rules();
    const TableSize size = rules.size;
    ArgumentReader reader(*values, size.seatCount);
    // The format is read before the mode. If it differs, the mode is not taken and the later reads
    // are out of step, but by then the reader has been failed.
    reader.require(reader.number() == format && reader.number() == modeCode(rules.mode));

    // The text holds neither the deal's size nor its bidding rules. The deal therefore starts as
    // one arranged by the variant's rules, and the stored values are laid over it.
    SavedGame saved{.alone_game_mode = rules.mode, .game = {.deal = rules.arrangeTheCards(orderedDeck())}};
    GameState& game = saved.game;
    Deal& deal = game.deal;
    Auction& auction = deal.auction;
    saved.alone_game_start_coin = reader.number({0, std::numeric_limits<int>::max()});
    saved.alone_player_seat_number = reader.seat();
    game.phase =
        static_cast<Phase>(reader.number({static_cast<int>(Phase::Dealing), static_cast<int>(Phase::DealEnd)}));
    game.numOfPlayedGame = reader.number({1, mostDeals});
    game.finishNum = reader.number({1, mostDeals});
    game.playersTotalPoints = reader.numberPerSeat({});
    game.playerGiftIndex = reader.numberPerSeat({.lowest = noGift});
    for (const Seat seat : seats(size.seatCount)) {
        const auto hand = Hand::fromIDs(reader.numbers(size.handSize, cardOrNone));
        // A refused hand is replaced by an empty one, only so that reading can go on to the check
        // at the end.
        reader.require(hand.has_value());
        deal.playerCards[seat] = hand.value_or(Hand());
    }
    const std::vector<int> leftOver = reader.numbers(leftOverCount, cardOrNone);
    for (int index = 0; index < leftOverCount; ++index) {
        if (const auto card = Card::fromID(leftOver[index])) deal.lastFourCards[index] = *card;
    }

    auction.isIhale = reader.flag();
    auction.ihaleOrderPlayer = reader.seat();
    auction.ihaleCount = reader.number({0, size.seatCount});
    auction.tempMaxIhale = reader.number({0, rules.bidding.pass()});
    auction.tempMaxPlayer = reader.seat();
    auction.isClickedPass = reader.flagPerSeat();
    auction.isBidIncreased = reader.flag();
    auction.playerIhaleDatas = reader.numberPerSeat({0, rules.bidding.highestBid});

    deal.koz = *trumpFromCode(reader.number({0, suitCount}));
    deal.isKozAtildi = reader.flag();
    // Counts from 1 and may stand one past the hand size: with 13 cards, from 1 to 14.
    deal.numOfhand = reader.number({1, size.handSize + 1});
    deal.firstThrowPlayer = reader.seat();
    for (const int cardID : reader.numbers(maxSeats, cardOrNone)) {
        const auto card = Card::fromID(cardID);
        // The desk takes one card fewer than there are seats, so three at a table of four.
        if (card && deal.cardsOnDesk.size() < size.seatCount - 1) deal.cardsOnDesk.add(*card);
    }
    deal.playersTempPoints = reader.numberPerSeat({0, size.handSize});
    const PerSeat<int> cuts = reader.numberPerSeat({0, allSuitsMask});
    for (const Seat seat : allSeats) deal.playerKartCakar[seat] = suitsOf(cuts[seat]);

    // Relations between values, which no range can catch, are checked once all of them are in
    // place.
    reader.require(areCardsConsistent(deal) && (game.phase != Phase::Auction || auction.isIhale));
    if (!reader.isComplete()) return std::nullopt;
    return saved;
}

}  // namespace vantorra
