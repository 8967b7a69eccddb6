/*
 * Translates between players, seats and the flat key-value properties of a room. The key functions
 * build the names under which a seat's data is stored, and both the describing and the writing
 * functions go through them, so the two sides agree. Values are read leniently, and a SeatUpdate
 * is the common form in which a player or a seat comes out.
 */
#include "table/SeatProperties.h"

#include "account/Numbers.h"

namespace vantorra {
namespace {

constexpr std::string_view noFacebookID = "null";

/// Coins and levels are written as numbers by some, and as texts by others.
std::optional<int> readNumber(const wire::Value& value) {
    // The number 250 and the text "250" both give 250. The result is empty only if neither reading
    // works.
    return value.asInt() ? value.asInt() : parseInt(value.text());
}

int numberOf(const wire::Value& value) {
    return readNumber(value).value_or(0);
}

std::string facebookIDOf(const wire::Value& value) {
    // A value that is no string, such as a missing one, becomes "null", so later code compares
    // with noFacebookID instead of testing for absence.
    return value.asString() ? value.text() : std::string(noFacebookID);
}

}  // namespace

std::string seatKey(Seat seat) {
    return "SEAT" + std::to_string(seat.index());
}

std::string seatCoinsKey(Seat seat) {
    return seatKey(seat) + "_BC_COIN";
}

std::string firstSeatKey(Seat seat) {
    return "FIRST_ID_" + seatKey(seat);
}

std::optional<Seat> findFirstSeat(const wire::Room& room, std::string_view playerName, int seatCount) {
    // The seats are tried in order, so if two keys held the same name the earlier seat would win.
    for (const Seat seat : seats(seatCount)) {
        if (room.property(firstSeatKey(seat)) == playerName) return seat;
    }
    return std::nullopt;
}

SeatUpdate describePlayer(const wire::Player& player, Seat seat) {
    return {.seatNumber = seat,
            .player_name = player.name,
            .facebookID = facebookIDOf(player.property("FACEBOOK_ID")),
            .player_display_name = player.property("DisplayName").text(),
            .BC_COIN = numberOf(player.property("BC_COIN")),
            .LEVEL = numberOf(player.property("LEVEL"))};
}

SeatUpdate describeSeat(const wire::Room& room, Seat seat) {
    const std::string key = seatKey(seat);
    return {.seatNumber = seat,
            .player_name = room.property(key).text(),
            .facebookID = facebookIDOf(room.property(key + "_FACEBOOK_ID")),
            .player_display_name = room.property(key + "_DISPLAY_NAME").text(),
            .BC_COIN = numberOf(room.property(seatCoinsKey(seat))),
            .LEVEL = numberOf(room.property(key + "_LEVEL"))};
}

bool isSeatDescribed(const wire::Room& room, Seat seat) {
    const std::string key = seatKey(seat);
    // A balance of "0" passes and an unreadable one fails, a difference that numberOf() hides by
    // giving 0 for both. The level only has to be present.
    return !room.property(key + "_DISPLAY_NAME").isNull() && !room.property(key + "_LEVEL").isNull() &&
           readNumber(room.property(seatCoinsKey(seat)));
}

wire::Properties SetPlayerRoomCustomProperties(const wire::Room& room, const wire::Player& player, Seat seat) {
    const SeatUpdate seated = describePlayer(player, seat);
    const std::string key = seatKey(seat);
    wire::Properties properties{{key, player.name},
                                {key + "_PLAYFAB_ID", player.name},
                                {key + "_DISPLAY_NAME", seated.player_display_name},
                                {seatCoinsKey(seat), std::to_string(seated.BC_COIN)},
                                {key + "_LEVEL", std::to_string(seated.LEVEL)}};
    // A player without a picture must not inherit that of the seat's previous player.
    const std::string pictureKey = key + "_FACEBOOK_ID";
    // With no picture and no entry in the room, the key is left out. With no picture but an old
    // entry, "null" is written over it.
    if (seated.facebookID != noFacebookID || !room.property(pictureKey).isNull()) {
        properties[pictureKey] = seated.facebookID;
    }
    return properties;
}

}  // namespace vantorra
