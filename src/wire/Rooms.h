#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wire/Value.h"

/// The records of the room service, and their forms on the wire.
namespace vantorra::wire {

/// Values are null, bools, whole numbers, or strings of at most `maxPropertyBytes`.
using Properties = Value::Object;

inline constexpr int maxPlayersInRoom = 32;
inline constexpr std::size_t maxPropertyBytes = 256;
inline constexpr std::size_t maxPlayerProperties = 24;
inline constexpr std::size_t maxRoomProperties = 256;
inline constexpr std::size_t maxListedProperties = 16;

/// What a player's or a room's properties may hold: so many keys, and so many bytes of keys and texts, counting 8 for
/// any other value. A real table's are a fraction of it.
struct PropertyLimits {
    std::size_t count;
    std::size_t bytes;
};
inline constexpr PropertyLimits playerPropertyLimits{maxPlayerProperties, 2 * 1024};
inline constexpr PropertyLimits roomPropertyLimits{maxRoomProperties, 8 * 1024};
inline constexpr std::size_t maxListedRooms = 100;

/// One link in a room. An account that came back before its old link timed out is in the room twice.
struct Player {
    int actor = 0;     ///< 1 for the room's creator, counting up; never used twice in a room
    std::string name;  ///< the backend id, vouched for by the server
    Properties properties;

    /// Null when it is missing.
    const Value& property(std::string_view key) const;
};

struct Room {
    std::string name;
    int maxPlayers = 0;
    Properties properties;
    std::vector<Player> players;  ///< in the order of arrival; the first is the master

    /// Null when it is missing.
    const Value& property(std::string_view key) const;
    int playerCount() const { return static_cast<int>(players.size()); }
    const Player& master() const { return players.front(); }
    const Player* findPlayer(int actor) const;
    /// Whether any link of that account is in the room.
    bool hasPlayer(std::string_view playerName) const;
};

struct RoomOptions {
    int maxPlayers = maxPlayersInRoom;
    Properties properties;
    std::vector<std::string> listedProperties;  ///< the keys that a room list shows
    std::string lobby;                          ///< empty for the default lobby
};

/// Which rooms a random join or a room list is after.
struct RoomQuery {
    std::string lobby;
    std::string filter;             ///< such as "C0 <= 500 AND C1 = 3"
    Properties expectedProperties;  ///< count only when there is no filter
};

struct RoomListing {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    Properties properties;  ///< the listed ones

    /// Null when it is missing.
    const Value& property(std::string_view key) const;
};

/// Whether the key says who sits where, or who may come back to a seat: `SEAT<n>` and its companions, and
/// `FIRST_ID_SEAT<n>`. Only the master writes those. A seat's coins are not among them, since every player writes his
/// own.
bool isSeatKey(std::string_view key);
/// `SEAT<n>_BC_COIN`.
bool isSeatCoinsKey(std::string_view key);

/// Whether a room made with these properties is private: it is then joined by its name alone.
bool isPrivateRoom(const Properties& properties);

/// Sets every key of `changes`, and keeps the others.
void merge(Properties& properties, const Properties& changes);

/// Whether the value is an object whose keys and values are fit to be properties.
bool isProperties(const Value& value);
/// Whether the value is an array of nulls, bools, whole numbers, strings and such arrays.
bool isRpcArguments(const Value& value);

Value::Object encode(const Player& player);
Value::Object encode(const RoomOptions& options);
Value::Object encode(const RoomQuery& query);
Value::Object encode(const RoomListing& listing);

/// Each is empty for a value that does not have the form, or breaks a limit.
std::optional<Player> decodePlayer(const Value& value);
std::optional<Room> decodeRoom(const Value& value);
std::optional<RoomOptions> decodeRoomOptions(const Value& value);
std::optional<RoomQuery> decodeRoomQuery(const Value& value);
std::optional<RoomListing> decodeRoomListing(const Value& value);

}  // namespace vantorra::wire
