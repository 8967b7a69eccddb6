/*
 * Reads a seat from a message's argument, giving none unless the table maps it.
 */
#include "social/SeatedSender.h"

#include "platform/services/RoomListener.h"
#include "table/PhotonCommonGame.h"

namespace vantorra {

std::optional<Seat> readSeat(const wire::Value& argument, const PhotonCommonGame& table) {
    const auto seat = Seat::fromIndex(argument.asInt().value_or(-1), maxSeats);
    return seat && table.getRelativeSeatPlanMap(*seat) ? seat : std::nullopt;
}

// The seat must also be held by the sender, so a message naming another player's seat yields none.
std::optional<Seat> readSenderSeat(const wire::Value& argument, const RpcSender& sender,
                                   const PhotonCommonGame& table) {
    const auto seat = readSeat(argument, table);
    return seat && table.playerAt(*seat) == sender.name ? seat : std::nullopt;
}

}  // namespace vantorra
