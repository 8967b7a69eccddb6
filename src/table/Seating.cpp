/*
 * Keeps the table's seats in places_ and works out from them and the room's player list which link
 * acts for each seat. Seats are read from the room keys in bulk or changed one by one, and each
 * change is copied to the local room properties. Names identify players across reconnects, while
 * actor numbers tell apart the links of one name. A match's start switches the choice of steward
 * to newest links only.
 */
#include "table/Seating.h"

#include <algorithm>

#include "platform/services/RoomClient.h"
#include "table/SeatProperties.h"

namespace vantorra {

const wire::Room& Seating::room() const {
    static const wire::Room noRoom;
    return rooms_.inRoom() ? *rooms_.room() : noRoom;
}

std::optional<Seat> Seating::seatOf(std::string_view playerName) const {
    for (const Seat seat : seats(seatCount_)) {
        if (playerAt(seat) == playerName) return seat;
    }
    return std::nullopt;
}

std::optional<Seat> Seating::findEmptySeat() const {
    for (const Seat seat : seats(seatCount_)) {
        if (!playerAt(seat)) return seat;
    }
    return std::nullopt;
}

bool Seating::areAllPlayersBot() const {
    return std::ranges::none_of(seats(seatCount_), [&](Seat seat) { return seat != ownSeat_ && playerAt(seat); });
}

void Seating::seat(Seat seat, const std::string& playerName) {
    // The earlier seat is freed first, so one name never holds two places. Seating a player where
    // he already sits skips this, but still clears his rejoinNumber.
    if (const auto earlier = seatOf(playerName); earlier && earlier != seat) release(*earlier);
    places_[seat] = {.player = playerName};
    if (playerName == rooms_.playerName()) ownSeat_ = seat;
    rooms_.setLocalRoomProperties({{seatKey(seat), playerName}});
}

void Seating::release(Seat seat) {
    places_[seat] = {};
    rooms_.setLocalRoomProperties({{seatKey(seat), nobody}});
}

void Seating::sitDown(Seat own) {
    // Reading comes first because it empties places_ and works out ownSeat_ afresh. seat() can
    // then move the own player from wherever the keys had put him.
    readSeats(seatKey);
    seat(own, rooms_.playerName());
}

void Seating::readFirstSeats() {
    readSeats(firstSeatKey);
    hasMatchBegun_ = true;
}

/// The room keeps the key of a player who has left, so a seat that names nobody in the room is free.
void Seating::readSeats(std::string (*keyOf)(Seat)) {
    places_ = {};
    for (const Seat seat : seats(seatCount_)) {
        const std::string& name = room().property(keyOf(seat)).text();
        // A name found under two keys keeps the first seat, and the second stays free.
        if (room().hasPlayer(name) && !seatOf(name)) places_[seat].player = name;
    }
    ownSeat_ = seatOf(rooms_.playerName());
    // Written under the ordinary seat keys even when the names came from the first-seat keys, so
    // both agree from here on.
    rooms_.setLocalRoomProperties(asProperties(seatKey));
}

wire::Properties Seating::asProperties(std::string (*keyOf)(Seat)) const {
    wire::Properties properties;
    for (const Seat seat : seats(seatCount_)) properties[keyOf(seat)] = playerAt(seat).value_or(std::string(nobody));
    return properties;
}

void Seating::welcomeBack(Seat seat, const std::string& playerName) {
    this->seat(seat, playerName);
    // Must follow seat(), which resets the whole place and would wipe the number.
    places_[seat].rejoinNumber = ++rejoinsSeen_;
}

bool Seating::isReconnectedPlayerWaitingForGameState() const {
    return std::ranges::any_of(seats(seatCount_), [&](Seat seat) { return isWaitingForState(seat); });
}

void Seating::onStateDelivered(const Sender& sender) {
    for (Place& place : places_) {
        // If two players wait with numbers 1 and 3 and the sender's rejoinsSeen is 2, the first is
        // done and the second goes on waiting. An empty number compares as less and stays empty.
        if (place.rejoinNumber <= sender.rejoinsSeen) place.rejoinNumber.reset();
    }
}

Duty Seating::dutyFor(Seat seat) const {
    return isBot(seat) ? Duty{steward(), true} : Duty{linkOf(*playerAt(seat)), false};
}

bool Seating::isOwnDuty(const Duty& duty) const {
    return duty.actor == rooms_.localPlayer().actor;
}

Sender Seating::identify(const RpcSender& sender) const {
    // A message from an account's older link gets no seat, so it cannot pass as that player's
    // move.
    return {.seat = linkOf(sender.name) == sender.actor ? seatOf(sender.name) : std::nullopt,
            .isMaster = sender.isMaster,
            .isSteward = steward() == sender.actor,
            .isLocal = sender.isLocal,
            .rejoinsSeen = rejoinsSeen_};
}

std::optional<int> Seating::linkOf(std::string_view playerName) const {
    std::optional<int> newest;
    for (const wire::Player& player : room().players) {
        // The last match wins, which makes it the newest link only as long as newer links stand
        // later in the list.
        if (player.name == playerName) newest = player.actor;
    }
    return newest;
}

std::optional<int> Seating::steward() const {
    if (!rooms_.inRoom()) return std::nullopt;
    const wire::Player& master = room().master();
    // If the master is actor 1 and the same name has joined again as actor 4, linkOf() gives 4,
    // and the loop below looks for a deputy under another name.
    if (!hasMatchBegun_ || linkOf(master.name) == master.actor) return master.actor;
    for (const Seat seat : seats(seatCount_)) {
        if (playerAt(seat) && playerAt(seat) != master.name) return linkOf(*playerAt(seat));
    }
    return std::nullopt;
}

}  // namespace vantorra
