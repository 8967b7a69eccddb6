#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wire/Json.h"

namespace vantorra::wire {

/// An `rpc` request as its text stands.
struct RpcText {
    std::string_view method;  ///< with its quotes
    std::string_view args;
    bool isForOthersOnly = false;
};

/// The request's parts, when its text is a sound `rpc` request exactly as `toJson` writes one, with nothing in it
/// but "op", "method", "args" and "othersOnly": such a text is relayed as it stands. Empty for any other text, which
/// is then to be parsed and judged as usual: a client may write JSON as it likes.
std::optional<RpcText> scanRpc(std::string_view text, JsonLimits limits);

/// The request as the room hears it, byte for byte what `toJson` writes for it: stamped, and with nothing else in it.
std::string relayedRpc(const RpcText& rpc, int actor);

}  // namespace vantorra::wire
