#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

#include "wire/Json.h"
#include "wire/Value.h"

/// What the room service and the chat service have in common on a link; docs/protocol.md tells the whole story.
namespace vantorra::wire {

inline constexpr int protocolVersion = 1;
/// Where the server takes WebSocket connections.
inline constexpr std::string_view linkPath = "/link";

inline constexpr std::string_view roomsService = "rooms";
inline constexpr std::string_view chatService = "chat";

/// What one message from a client may be.
inline constexpr JsonLimits clientMessageLimits{.maxBytes = 16 * 1024, .maxDepth = 8};
/// What one message from the server may be.
inline constexpr JsonLimits serverMessageLimits{.maxBytes = 4 * 1024 * 1024, .maxDepth = 16};
/// Of a version, room, lobby, channel, account, method, template or property.
inline constexpr std::size_t maxNameBytes = 96;

/// How long a link may stay silent. The short one lets a bot move before the table gives up on the missing player.
inline constexpr std::chrono::milliseconds silenceLimitInRoom{4'000};
inline constexpr std::chrono::milliseconds silenceLimit{30'000};
/// How often a client pings to stay well within those.
inline constexpr std::chrono::milliseconds pingIntervalInRoom{1'500};
inline constexpr std::chrono::milliseconds pingInterval{8'000};

/// The "op" member, which every message has.
namespace op {
inline constexpr std::string_view hello = "hello";
inline constexpr std::string_view welcome = "welcome";
inline constexpr std::string_view ping = "ping";
inline constexpr std::string_view pong = "pong";
inline constexpr std::string_view error = "error";

inline constexpr std::string_view signIn = "signIn";
inline constexpr std::string_view create = "create";
inline constexpr std::string_view join = "join";
inline constexpr std::string_view joinRandom = "joinRandom";
inline constexpr std::string_view joined = "joined";
inline constexpr std::string_view list = "list";
inline constexpr std::string_view leave = "leave";
inline constexpr std::string_view left = "left";
inline constexpr std::string_view playerJoined = "playerJoined";
inline constexpr std::string_view playerLeft = "playerLeft";
inline constexpr std::string_view setRoom = "setRoom";
inline constexpr std::string_view roomSet = "roomSet";
inline constexpr std::string_view setPlayer = "setPlayer";
inline constexpr std::string_view rpc = "rpc";
inline constexpr std::string_view instantiate = "instantiate";

inline constexpr std::string_view tell = "tell";
inline constexpr std::string_view subscribe = "subscribe";
inline constexpr std::string_view publish = "publish";
}  // namespace op

/// Why the server turned a request down.
enum class Refusal {
    Malformed,
    OutOfOrder,
    NotSignedIn,
    UserLimit,
    TooMany,
    RoomExists,
    RoomNotFound,
    RoomFull,
    NoMatch,
    NotMaster,
};

std::string_view nameOf(Refusal refusal);
/// Malformed for a name that is not known.
Refusal refusalNamed(std::string_view name);

/// A message of the kind `op` with the given further members.
Value message(std::string_view op, Value::Object members = {});

/// Whether the value is a string of 1 to `maxNameBytes` bytes.
bool isName(const Value& value);

}  // namespace vantorra::wire
