#include "server/rooms/RoomSession.h"

#include <algorithm>

#include "server/rooms/PropertyWrites.h"
#include "server/rooms/RoomFilter.h"
#include "wire/RelayedRpc.h"

namespace vantorra::server {

namespace op = wire::op;
using wire::Refusal;
using wire::Value;

namespace {

enum class Needs { Nothing, Lobby, Room };

/// A room list is cut off before it grows past this, whatever the rooms hold.
constexpr std::size_t maxListBytes = 32 * 1024;
/// A link makes only so many searches in a second, whatever each costs.
constexpr std::size_t searchesPerSecond = 4;

bool includes(const wire::Properties& properties, const wire::Properties& expected) {
    return std::ranges::all_of(expected, [&](const auto& wanted) {
        const auto property = properties.find(wanted.first);
        return property != properties.end() && property->second == wanted.second;
    });
}

}  // namespace

RoomSession::~RoomSession() {
    if (member_.room) leaveRoom();
    service_.countSignIn(member_.player.name, {}, address_);
    service_.release(realm_);
}

Verdict RoomSession::handle(std::string_view op, Value& request) {
    struct Route {
        std::string_view op;
        Needs needs;
        Verdict (RoomSession::*handle)(Value&);
    };
    static constexpr Route routes[] = {
        {op::rpc, Needs::Room, &RoomSession::rpc},
        {op::instantiate, Needs::Room, &RoomSession::instantiate},
        {op::setRoom, Needs::Room, &RoomSession::setRoom},
        {op::leave, Needs::Room, &RoomSession::leave},
        {op::create, Needs::Lobby, &RoomSession::create},
        {op::join, Needs::Lobby, &RoomSession::join},
        {op::joinRandom, Needs::Lobby, &RoomSession::joinRandom},
        {op::list, Needs::Lobby, &RoomSession::list},
        {op::signIn, Needs::Nothing, &RoomSession::signIn},
        {op::setPlayer, Needs::Nothing, &RoomSession::setPlayer},
    };
    const auto* route = std::ranges::find(routes, op, &Route::op);
    if (route == std::end(routes)) return Refusal::Malformed;
    if (route->needs != Needs::Nothing) {
        if (member_.player.name.empty()) return Refusal::NotSignedIn;
        if ((route->needs == Needs::Room) != (member_.room != nullptr)) return Refusal::OutOfOrder;
    }
    return (this->*route->handle)(request);
}

bool RoomSession::relay(std::string_view text) {
    // Moves are nearly all that a room hears, and a client writes them as the server would.
    if (!member_.room || member_.player.name.empty()) return false;
    const auto rpc = wire::scanRpc(text, wire::clientMessageLimits);
    if (!rpc) return false;
    member_.room->broadcast(std::make_shared<const std::string>(wire::relayedRpc(*rpc, member_.player.actor)),
                            rpc->isForOthersOnly ? &member_ : nullptr);
    return true;
}

Value::Object RoomSession::status() const {
    return {{"online", realm_.online}};
}

std::chrono::milliseconds RoomSession::silenceLimit() const {
    return member_.room ? wire::silenceLimitInRoom : wire::silenceLimit;
}

Verdict RoomSession::signIn(Value& request) {
    const auto account = service_.accountOf_(request["ticket"].text());
    // The others in a room know him by his name, so there it stays.
    if (!member_.room) {
        const bool isRefused = account && *account != member_.player.name && !service_.maySignIn(*account, address_);
        const std::string now = isRefused ? "" : account.value_or("");
        service_.countSignIn(member_.player.name, now, address_);
        member_.player.name = now;
        if (isRefused) return Refusal::TooMany;
    }
    if (!account) return Refusal::NotSignedIn;
    return *account == member_.player.name ? std::nullopt : Verdict(Refusal::OutOfOrder);
}

Verdict RoomSession::setPlayer(Value& request) {
    const Value& changes = request["properties"];
    if (const Verdict refusal = judgeWrite(member_.player.properties, changes, wire::playerPropertyLimits))
        return refusal;
    wire::merge(member_.player.properties, changes.members());
    if (member_.room) tellOthers(op::setPlayer, {{"properties", changes}});
    return std::nullopt;
}

Verdict RoomSession::create(Value& request) {
    auto options = wire::decodeRoomOptions(request);
    const Value& wanted = request["name"];
    if (!options || !(wanted.isNull() || wire::isName(wanted))) return Refusal::Malformed;
    if (const Verdict refusal = judgeWrite({}, request["properties"].isNull() ? Value::Object{} : request["properties"],
                                           wire::roomPropertyLimits))
        return refusal;
    const std::string name = wanted.isNull() ? service_.newRoomName() : wanted.text();
    // Those who were at a table that closed lately may open it again, and nobody else.
    if (!service_.closedRooms_.mayOpen(realm_.version, name, member_.player.name, service_.host_.uptime()))
        return Refusal::RoomExists;
    const auto [room, isNew] = realm_.rooms.try_emplace(name, name, std::move(*options));
    if (!isNew) return Refusal::RoomExists;
    room->second.add(member_);
    refile(room->second);
    return std::nullopt;
}

Verdict RoomSession::join(Value& request) {
    // Refused alike whether the room is there or not, so that the answer tells nothing.
    if (!mayFailToJoin()) return Refusal::TooMany;
    const auto found = realm_.rooms.find(request["name"].text());
    if (found == realm_.rooms.end()) {
        countFailedJoin();
        return Refusal::RoomNotFound;
    }
    Room& room = found->second;
    // His own dead link, not yet timed out, must not keep a player from his seat.
    if (room.isFull() && !room.holds(member_.player.name)) return Refusal::RoomFull;
    room.add(member_);
    refile(room);
    return std::nullopt;
}

Verdict RoomSession::joinRandom(Value& request) {
    if (!maySearch()) return Refusal::TooMany;
    const auto rooms = search(request, 1);
    if (!rooms) return Refusal::Malformed;
    if (rooms->empty()) return Refusal::NoMatch;
    rooms->front()->add(member_);
    refile(*rooms->front());
    return std::nullopt;
}

Verdict RoomSession::list(Value& request) {
    if (!maySearch()) return Refusal::TooMany;
    auto rooms = search(request, wire::maxListedRooms);
    if (!rooms) return Refusal::Malformed;
    // Each listing is written once, and the answer put together from them as its JSON would have it.
    std::string listings;
    for (const Room* room : *rooms) {
        const std::string listing = wire::toJson(wire::encode(room->listing()));
        if (listings.size() + listing.size() > maxListBytes) break;
        if (!listings.empty()) listings += ',';
        listings += listing;
    }
    member_.peer.send(std::make_shared<const std::string>(R"({"op":"list","rooms":[)" + listings + "]}"));
    return std::nullopt;
}

Verdict RoomSession::leave(Value&) {
    leaveRoom();
    reply(op::left, status());
    return std::nullopt;
}

Verdict RoomSession::setRoom(Value& request) {
    const Value& changes = request["properties"];
    if (const Verdict refusal = judgeWrite(member_.room->properties(), changes, wire::roomPropertyLimits))
        return refusal;
    // Whoever could name himself in a seat would be dealt its cards when he came back, and whoever could rewrite the
    // terms would change the stake of those who join after him, or hide the table from them.
    const auto isMastersWrite = [](const auto& change) { return !mayWriteAsMember(change.first); };
    if (!member_.room->isMaster(member_.player.name) && std::ranges::any_of(changes.members(), isMastersWrite))
        return Refusal::NotMaster;
    member_.room->setProperties(changes.members());
    refile(*member_.room);
    tellOthers(op::setRoom, {{"properties", changes}});
    reply(op::roomSet);
    return std::nullopt;
}

Verdict RoomSession::rpc(Value& request) {
    if (!wire::isName(request["method"]) || !wire::isRpcArguments(request["args"])) return Refusal::Malformed;
    const bool isForOthersOnly = request["othersOnly"].asBool().value_or(false);
    // The request itself goes out again, to spare a copy of every move: stamped, and with nothing else in it.
    std::erase_if(*request.asObject(), [](const auto& member) {
        return member.first != "op" && member.first != "method" && member.first != "args";
    });
    member_.room->broadcast(request.set("actor", member_.player.actor), isForOthersOnly ? &member_ : nullptr);
    return std::nullopt;
}

Verdict RoomSession::instantiate(Value& request) {
    if (!wire::isName(request["template"])) return Refusal::Malformed;
    tellOthers(op::instantiate, {{"template", request["template"]}});
    return std::nullopt;
}

bool RoomSession::maySearch() {
    const auto now = service_.host_.uptime();
    std::erase_if(recentSearches_, [&](std::chrono::milliseconds at) { return now - at >= std::chrono::seconds(1); });
    if (recentSearches_.size() == searchesPerSecond) return false;
    recentSearches_.push_back(now);
    return true;
}

std::optional<std::vector<Room*>> RoomSession::search(const Value& request, std::size_t limit) const {
    const auto query = wire::decodeRoomQuery(request);
    const auto filter = query ? RoomFilter::parse(query->filter) : std::nullopt;
    if (!filter) return std::nullopt;
    std::vector<Room*> rooms;
    realm_.index.search(query->lobby, *filter, [&](Room& room) {
        // A filter decides alone: the expected properties hold texts in the player's own language.
        const bool fits = filter->isBlank() ? includes(room.properties(), query->expectedProperties)
                                            : filter->matches(room.properties());
        if (fits && !room.holds(member_.player.name)) rooms.push_back(&room);
        return rooms.size() < limit;
    });
    return rooms;
}

bool RoomSession::mayFailToJoin() const {
    const auto now = service_.host_.uptime();
    return failedJoins_.has({}, now) && service_.failedJoinsOfAccount_.has(member_.player.name, now) &&
           (address_.empty() || service_.failedJoinsOfAddress_.has(address_, now));
}

void RoomSession::countFailedJoin() {
    const auto now = service_.host_.uptime();
    failedJoins_.spend({}, now);
    service_.failedJoinsOfAccount_.spend(member_.player.name, now);
    if (!address_.empty()) service_.failedJoinsOfAddress_.spend(address_, now);
}

void RoomSession::leaveRoom() {
    Room& room = *member_.room;
    room.remove(member_);
    if (room.size() > 0) return refile(room);
    realm_.index.remove(room);
    service_.closedRooms_.keep(realm_.version, room, service_.host_.uptime());
    realm_.rooms.erase(realm_.rooms.find(room.name()));
}

void RoomSession::reply(std::string_view op, Value::Object members) {
    member_.peer.send(outgoing(wire::message(op, std::move(members))));
}

void RoomSession::tellOthers(std::string_view op, Value::Object members) {
    members.emplace("actor", member_.player.actor);
    member_.room->broadcast(wire::message(op, std::move(members)), &member_);
}

}  // namespace vantorra::server
