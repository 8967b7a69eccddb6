#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/Seat.h"
#include "table/TableMessages.h"
#include "wire/Rooms.h"

/// The room properties that say who sits where.
namespace vantorra {

/// The value of a seat key that names nobody.
inline constexpr std::string_view nobody = "-1";

std::string seatKey(Seat seat);
std::string seatCoinsKey(Seat seat);
/// Names the player who held the seat when the match began, and may come back to it.
std::string firstSeatKey(Seat seat);

std::optional<Seat> findFirstSeat(const wire::Room& room, std::string_view playerName, int seatCount);

/// A player as his own properties describe him, and as the room's describe the one in a seat. A number that cannot be
/// read is 0.
SeatUpdate describePlayer(const wire::Player& player, Seat seat);
SeatUpdate describeSeat(const wire::Room& room, Seat seat);

/// Whether the room holds a name, a level and a readable balance for the player in a seat.
bool isSeatDescribed(const wire::Room& room, Seat seat);

/// The properties that put this player into the seat.
wire::Properties SetPlayerRoomCustomProperties(const wire::Room& room, const wire::Player& player, Seat seat);

}  // namespace vantorra
