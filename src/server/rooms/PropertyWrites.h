#pragma once

#include <string>

#include "server/Session.h"
#include "wire/Rooms.h"

namespace vantorra::server {

/// Whether `changes` may be written over `properties`: `Malformed` unless they are properties and every name in them is
/// fit to be shown, `TooMany` when the result would break the limits.
Verdict judgeWrite(const wire::Properties& properties, const wire::Value& changes, wire::PropertyLimits limits);

/// Whether a member of a room who is not its master may write the room property. The terms of a table are written at
/// its creation, and after it by the master alone; a seat's coins by every player.
bool mayWriteAsMember(const std::string& key);

}  // namespace vantorra::server
