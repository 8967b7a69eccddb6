#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/services/RoomClient.h"
#include "table/TableMessages.h"

/// Table messages as remote calls. A call's method is the variant's prefix followed by an event name.
namespace vantorra {

class PhotonInGameScript;

struct TableCall {
    std::string_view event;
    wire::Value::Array arguments;
    RpcTarget target = RpcTarget::AllViaServer;
};

std::vector<std::string_view> tableEvents();

TableCall encodeMessage(const TableMessage& message, const PhotonInGameScript& script);

/// Empty for arguments of the wrong number, type, length or range.
std::optional<TableMessage> decodeMessage(std::string_view event, const wire::Value::Array& arguments,
                                          const PhotonInGameScript& script);

}  // namespace vantorra
