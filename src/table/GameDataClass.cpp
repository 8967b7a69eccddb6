/*
 * Turns a deal's record into JSON text whose members keep a fixed order. Plain members go through
 * wire::Value for their encoding, while OrderedObject joins the finished pieces; tricks are
 * objects themselves, so they are rendered first and put in as text.
 */
#include "table/GameDataClass.h"

#include <string_view>

#include <fmt/format.h>

#include "wire/Json.h"

namespace vantorra {
namespace {

using wire::Value;

// Indexed by kozCode, with one entry more than there are suits: the empty name comes first.
constexpr std::array<std::string_view, suitCount + 1> trumpNames{"", "diamond", "club", "heart", "spades"};

/// A JSON object that keeps its members in the order of their adding, which `wire::Value` does not.
class OrderedObject {
public:
    void add(std::string_view key, const Value& value) { addJson(key, wire::toJson(value)); }
    // Puts key and json in as they stand, without escaping, so json must already be valid JSON and
    // the key must need no escapes. A key coin with the text 500 becomes "coin":500.
    void addJson(std::string_view key, std::string_view json) {
        members_.push_back(fmt::format(R"("{}":{})", key, json));
    }
    std::string json() const { return fmt::format("{{{}}}", fmt::join(members_, ",")); }

private:
    std::vector<std::string> members_;
};

// Seat index 0 becomes 1, and so p1 in nameOf.
int numberOf(Seat seat) {
    return seat.index() + 1;
}

std::string nameOf(Seat seat) {
    return fmt::format("p{}", numberOf(seat));
}

// Gives one flag for each card of the deck, with the card's ID as its position: a hand of cards 0
// and 2 starts with 1, 0, 1.
Value handFlags(CardSet hand) {
    Value::Array flags;
    for (int cardID = 0; cardID < cardCount; ++cardID) flags.emplace_back(hand.contains(Card(cardID)) ? 1 : 0);
    return flags;
}

std::string trickJson(const TrickData& data) {
    Value::Array cardIDs;
    for (const Card card : data.trick.cards) cardIDs.emplace_back(card.cardID());
    OrderedObject object;
    object.add("cards", cardIDs);
    object.add("winner", numberOf(data.trick.winner));
    object.add("first_player", numberOf(data.trick.leader));
    object.add("isBot", Value::arrayOf(data.isBot));
    return object.json();
}

}  // namespace

std::string toJson(const GameDataClass& record) {
    Value::Array bots;
    // Goes through all seats, not just those in play, as do the hands and scores below, so the
    // members are the same at every table size.
    for (const Seat seat : allSeats) {
        if (record.bot_players[seat]) bots.emplace_back(nameOf(seat));
    }
    std::vector<std::string> tricks;
    for (const TrickData& trick : record.tricks) tricks.push_back(trickJson(trick));

    OrderedObject object;
    object.add("game_id", record.game_id);
    object.add("which_player_starts_bidding", nameOf(record.which_player_starts_bidding));
    object.add("player_who_wins_bidding",
               record.player_who_wins_bidding ? nameOf(*record.player_who_wins_bidding) : "");
    object.add("trump", trumpNames[kozCode(record.trump)]);
    object.add("bids", Value::arrayOf(record.bids));
    for (const Seat seat : allSeats) object.add("hands_" + nameOf(seat), handFlags(record.hands[seat]));
    for (const Seat seat : allSeats) object.add("scores_" + nameOf(seat), record.scores[seat]);
    object.add("coin", record.coin);
    // Derived from the list, so the two cannot disagree.
    object.add("game_with_bots", !bots.empty());
    object.add("bot_players", bots);
    // Added as text, because a wire::Value would lose the order of the members within each trick.
    object.addJson("tricks", fmt::format("[{}]", fmt::join(tricks, ",")));
    return object.json();
}

}  // namespace vantorra
