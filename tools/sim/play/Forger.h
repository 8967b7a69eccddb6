#pragma once

#include <string>
#include <string_view>

#include "platform/device/Random.h"
#include "table/TableStatus.h"
#include "wire/Rooms.h"

namespace vantorra::sim {

/// A table message that every client must drop when it comes from the seated player who sees `status` and is not the
/// master: a malformed one, or a well-formed one that is not his to send. In the form that the server takes.
std::string forgeMessage(std::string_view prefix, const TableStatus& status, const wire::Room& room, Random& random);

}  // namespace vantorra::sim
