/*
 * Turns the room service's records into JSON-shaped objects and back, and holds the rules for
 * their keys and values. The decoders read fields through `Value`, where a missing member reads as
 * null, and a failed check yields nothing rather than half a record. Options and queries may leave
 * some fields out, which then read as empty. The encoders check nothing, and their member names
 * must match those the decoders read.
 */
#include "wire/Rooms.h"

#include <algorithm>

#include "wire/Protocol.h"

namespace vantorra::wire {
namespace {

// The reference leads into `properties`, or to one shared null for a missing key, so it must not
// be kept once that entry may be gone.
const Value& lookUp(const Properties& properties, std::string_view key) {
    static const Value missing;
    const auto found = properties.find(key);
    return found == properties.end() ? missing : found->second;
}

// A double is none of these, so 1.5 is refused, as are arrays and objects.
bool isScalar(const Value& value) {
    return value.asInt64() || value.asString() || value.asBool().has_value() || value.isNull();
}

bool isOptionalProperties(const Value& value) {
    return value.isNull() || isProperties(value);
}

bool isOptionalText(const Value& value) {
    return value.isNull() || value.asString();
}

bool isLobby(const Value& value) {
    return isOptionalText(value) && value.text().size() <= maxNameBytes;
}

// Null reads as no items, so the checks on size and names pass for it.
bool isListedKeys(const Value& value) {
    return (value.isNull() || value.asArray()) && value.items().size() <= maxListedProperties &&
           std::ranges::all_of(value.items(), isName);
}

}  // namespace

const Value& Player::property(std::string_view key) const {
    return lookUp(properties, key);
}

const Value& Room::property(std::string_view key) const {
    return lookUp(properties, key);
}

const Value& RoomListing::property(std::string_view key) const {
    return lookUp(properties, key);
}

// The pointer leads into `players` and holds only until that vector changes.
const Player* Room::findPlayer(int actor) const {
    const auto found = std::ranges::find(players, actor, &Player::actor);
    return found == players.end() ? nullptr : &*found;
}

bool Room::hasPlayer(std::string_view playerName) const {
    return std::ranges::find(players, playerName, &Player::name) != players.end();
}

// Strips `FIRST_ID_`, then `SEAT`, then the digits, and judges what is left. `SEAT3` and
// `SEAT3_DISPLAY_NAME` pass; `SEAT` lacks a digit, `SEAT3X` lacks the underscore, and
// `SEAT3_BC_COIN` is the coins key. After `FIRST_ID_` nothing may follow the number.
bool isSeatKey(std::string_view key) {
    constexpr std::string_view firstSeat = "FIRST_ID_", seat = "SEAT", coins = "_BC_COIN";
    const bool isFirstSeat = key.starts_with(firstSeat);
    if (isFirstSeat) key.remove_prefix(firstSeat.size());
    if (!key.starts_with(seat)) return false;
    key.remove_prefix(seat.size());
    const auto digits = std::ranges::find_if_not(key, [](char c) { return c >= '0' && c <= '9'; });
    const std::string_view rest(digits, key.end());
    if (digits == key.begin()) return false;
    return rest.empty() || (!isFirstSeat && rest.starts_with('_') && rest != coins);
}

bool isSeatCoinsKey(std::string_view key) {
    constexpr std::string_view seat = "SEAT", coins = "_BC_COIN";
    if (!key.starts_with(seat) || !key.ends_with(coins) || key.size() == seat.size() + coins.size()) return false;
    // The prefix and the suffix cannot overlap, so a key with both has at least 12 characters and
    // the subtraction does not wrap. `SEAT12_BC_COIN` leaves `12`.
    const std::string_view number = key.substr(seat.size(), key.size() - seat.size() - coins.size());
    return std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

// Either key is enough, and the 1 may come as a number or as text; the bool true does not count.
bool isPrivateRoom(const Properties& properties) {
    return std::ranges::any_of(std::initializer_list<std::string_view>{"PRIVATE", "C2"}, [&](std::string_view key) {
        const Value& value = lookUp(properties, key);
        return value.asInt64() == 1 || value.text() == "1";
    });
}

// A null in `changes` is stored as a null and does not remove the key.
void merge(Properties& properties, const Properties& changes) {
    for (const auto& [key, value] : changes) properties.insert_or_assign(key, value);
}

// An item that is no string has an empty text and so passes the length check. The number of
// members is not limited here; `decodeRoomOptions` does that for itself.
bool isProperties(const Value& value) {
    return value.asObject() && std::ranges::all_of(value.members(), [](const auto& property) {
               const auto& [key, item] = property;
               return key.size() <= maxNameBytes && isScalar(item) && item.text().size() <= maxPropertyBytes;
           });
}

// An empty array passes; an object at any level fails the whole.
bool isRpcArguments(const Value& value) {
    return value.asArray() &&
           std::ranges::all_of(value.items(), [](const Value& item) { return isScalar(item) || isRpcArguments(item); });
}

Value::Object encode(const Player& player) {
    return {{"actor", player.actor}, {"name", player.name}, {"properties", player.properties}};
}

Value::Object encode(const RoomOptions& options) {
    return {{"maxPlayers", options.maxPlayers},
            {"properties", options.properties},
            {"listed", Value::arrayOf(options.listedProperties)},
            {"lobby", options.lobby}};
}

Value::Object encode(const RoomQuery& query) {
    return {{"lobby", query.lobby}, {"filter", query.filter}, {"expected", query.expectedProperties}};
}

Value::Object encode(const RoomListing& listing) {
    return {{"name", listing.name},
            {"playerCount", listing.playerCount},
            {"maxPlayers", listing.maxPlayers},
            {"properties", listing.properties}};
}

// A whole number beyond the range of int reads as empty, so such an actor is refused.
std::optional<Player> decodePlayer(const Value& value) {
    const auto actor = value["actor"].asInt();
    if (!actor || !isName(value["name"]) || !isProperties(value["properties"])) return std::nullopt;
    return Player{*actor, value["name"].text(), value["properties"].members()};
}

// One bad player refuses the whole room. The order of the players is kept, because the first is
// the master.
std::optional<Room> decodeRoom(const Value& value) {
    const auto maxPlayers = value["maxPlayers"].asInt();
    if (!maxPlayers || !isName(value["name"]) || !isProperties(value["properties"])) return std::nullopt;
    Room room{value["name"].text(), *maxPlayers, value["properties"].members()};
    for (const Value& item : value["players"].items()) {
        auto player = decodePlayer(item);
        if (!player) return std::nullopt;
        room.players.push_back(std::move(*player));
    }
    // `master()` takes the first player, so a room must have one; a missing `players` ends here
    // too.
    if (room.players.empty()) return std::nullopt;
    return room;
}

std::optional<RoomOptions> decodeRoomOptions(const Value& value) {
    // A missing or unfit number becomes 0, which the range check below refuses; the record's own
    // default of 32 is not applied.
    const int maxPlayers = value["maxPlayers"].asInt().value_or(0);
    const Value& properties = value["properties"];
    if (maxPlayers < 1 || maxPlayers > maxPlayersInRoom || !isOptionalProperties(properties) ||
        properties.members().size() > maxRoomProperties || !isListedKeys(value["listed"]) || !isLobby(value["lobby"]))
        return std::nullopt;
    // A null list gives no strings, hence the fallback; any other list has been found to hold
    // nothing but names.
    return RoomOptions{maxPlayers, properties.members(),
                       value["listed"].asStrings().value_or(std::vector<std::string>{}), value["lobby"].text()};
}

// The filter is taken as text; its grammar is not looked at here.
std::optional<RoomQuery> decodeRoomQuery(const Value& value) {
    if (!isLobby(value["lobby"]) || !isOptionalText(value["filter"]) || !isOptionalProperties(value["expected"]))
        return std::nullopt;
    return RoomQuery{value["lobby"].text(), value["filter"].text(), value["expected"].members()};
}

std::optional<RoomListing> decodeRoomListing(const Value& value) {
    const auto playerCount = value["playerCount"].asInt();
    const auto maxPlayers = value["maxPlayers"].asInt();
    if (!playerCount || !maxPlayers || !isName(value["name"]) || !isProperties(value["properties"]))
        return std::nullopt;
    return RoomListing{value["name"].text(), *playerCount, *maxPlayers, value["properties"].members()};
}

}  // namespace vantorra::wire
