#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/Peer.h"
#include "wire/Rooms.h"

namespace vantorra::server {

class Room;

/// A link of the room service.
struct Member {
    Peer& peer;
    wire::Player player;  ///< nameless until he has signed in
    Room* room = nullptr;
};

/// Who is in a room, and the telling of it. Its oldest member is its master.
class Room {
public:
    Room(std::string name, wire::RoomOptions options)
        : name_(std::move(name)), options_(std::move(options)), isPrivate_(wire::isPrivateRoom(options_.properties)) {}

    const std::string& name() const { return name_; }
    const std::string& lobby() const { return options_.lobby; }
    const wire::Properties& properties() const { return options_.properties; }
    int size() const { return static_cast<int>(members_.size()); }
    int maxPlayers() const { return options_.maxPlayers; }
    bool isFull() const { return size() >= options_.maxPlayers; }
    /// As its creator made it: such a room is in no list and no random join.
    bool isPrivate() const { return isPrivate_; }
    /// Whether the account is that of the master, on this link or on another of his.
    bool isMaster(std::string_view account) const {
        return !members_.empty() && members_.front()->player.name == account;
    }
    bool holds(std::string_view account) const;
    /// The accounts that have been in it, the first comers first: those who may come back to it by its name.
    const std::vector<std::string>& pastMembers() const { return pastMembers_; }
    wire::RoomListing listing() const;

    /// Shows him the room and tells the others. He may stand beside one older link of his account; a still older one
    /// is closed.
    void add(Member& member);
    void remove(Member& member);
    void setProperties(const wire::Properties& changes) { wire::merge(options_.properties, changes); }

    void broadcast(const wire::Value& message, const Member* except = nullptr) const;
    void broadcast(const Outgoing& message, const Member* except = nullptr) const;

private:
    wire::Value snapshot() const;

    std::string name_;
    wire::RoomOptions options_;
    bool isPrivate_;
    std::vector<Member*> members_;  ///< in the order of their actors
    std::vector<std::string> pastMembers_;
    int lastActor_ = 0;
};

}  // namespace vantorra::server
