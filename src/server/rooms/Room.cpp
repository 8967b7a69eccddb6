/*
 * Keeps the members of a room in order of arrival and tells them of each other's coming and going.
 * The order of the steps in add and remove decides who hears what, and the front of the list is
 * the master, so a removal there passes that role on without further work.
 */
#include "server/rooms/Room.h"

#include <algorithm>

#include "wire/Protocol.h"

namespace vantorra::server {
namespace {

constexpr int maxLinksOfAnAccount = 2;
/// Well beyond the players of one match, so that those who came and went before it cannot push them out.
constexpr std::size_t maxPastMembers = 2 * wire::maxPlayersInRoom;

// Lets the searches below compare members by account, so two links of one player count as the
// same.
const std::string& accountOf(const Member* member) {
    return member->player.name;
}

}  // namespace

bool Room::holds(std::string_view account) const {
    return std::ranges::find(members_, account, accountOf) != members_.end();
}

wire::RoomListing Room::listing() const {
    wire::RoomListing listing{name_, size(), options_.maxPlayers};
    for (const std::string& key : options_.listedProperties)
        if (const auto property = properties().find(key); property != properties().end())
            listing.properties.insert(*property);
    return listing;
}

void Room::add(Member& member) {
    // Counted before the newcomer is listed: with two links already in, his third pushes out the
    // first of them.
    if (std::ranges::count(members_, member.player.name, accountOf) == maxLinksOfAnAccount) {
        Member& oldest = **std::ranges::find(members_, member.player.name, accountOf);
        remove(oldest);
        oldest.peer.close();
    }
    // Actor numbers only grow, so 0 means that nobody has joined yet, even if the room has emptied
    // since.
    const bool isCreator = lastActor_ == 0;
    if (pastMembers_.size() < maxPastMembers &&
        std::ranges::find(pastMembers_, member.player.name) == pastMembers_.end())
        pastMembers_.push_back(member.player.name);
    member.room = this;
    member.player.actor = ++lastActor_;
    // Sent before he is listed, so that the newcomer does not get it; the snapshot below is taken
    // after, so that it includes him.
    broadcast(wire::message(wire::op::playerJoined, wire::encode(member.player)));
    members_.push_back(&member);
    member.peer.send(outgoing(
        wire::message(wire::op::joined, {{"actor", lastActor_}, {"created", isCreator}, {"room", snapshot()}})));
}

void Room::remove(Member& member) {
    // Taken off the list first, so the one who leaves is not told of it.
    std::erase(members_, &member);
    member.room = nullptr;
    broadcast(wire::message(wire::op::playerLeft, {{"actor", member.player.actor}}));
}

void Room::broadcast(const wire::Value& message, const Member* except) const {
    // Made into its outgoing form once, then shared by the sends to all members.
    broadcast(outgoing(message), except);
}

void Room::broadcast(const Outgoing& message, const Member* except) const {
    for (Member* member : members_)
        if (member != except) member->peer.send(message);
}

wire::Value Room::snapshot() const {
    wire::Value::Array players;
    for (const Member* member : members_) players.emplace_back(wire::encode(member->player));
    return wire::Value::Object{{"name", name_},
                               {"maxPlayers", options_.maxPlayers},
                               {"properties", properties()},
                               {"players", std::move(players)}};
}

}  // namespace vantorra::server
