#pragma once

#include <optional>

#include "rules/Seat.h"
#include "wire/Value.h"

namespace vantorra {

class PhotonCommonGame;
struct RpcSender;

/// The seat that a call's argument names, if this table has it and draws it.
std::optional<Seat> readSeat(const wire::Value& argument, const PhotonCommonGame& table);

/// The same, if it is also the seat of the player who made the call.
std::optional<Seat> readSenderSeat(const wire::Value& argument, const RpcSender& sender, const PhotonCommonGame& table);

}  // namespace vantorra
