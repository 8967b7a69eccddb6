#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/RoomListener.h"
#include "wire/Rooms.h"

namespace vantorra {

/// This client's copy of the room that it is in. The own player is always in it.
class RoomCopy {
public:
    /// From the server's "joined" message; empty when that is unsound.
    static std::optional<RoomCopy> from(const wire::Value& joined);

    const wire::Room& room() const { return room_; }
    int ownActor() const { return ownActor_; }
    /// Empty for an actor who is not in the room.
    std::optional<RpcSender> sender(int actor) const;

    /// False when he is there already.
    bool add(const wire::Player& player);
    /// The player who left; empty when there is no such other player.
    std::optional<wire::Player> remove(int actor);
    void setPlayerProperties(int actor, const wire::Properties& changes);

    /// A write that is not sent.
    void writeLocally(const wire::Properties& changes);
    /// An own write on its way to the server. Until it is confirmed, whatever others write to the same keys came before
    /// it in the server's order and is ignored: so all copies end up alike.
    void writeOwn(const wire::Properties& changes);
    void confirmOwnWrite();
    /// Seats are taken only from the master's account, as the server has it too.
    void writeFromPeer(int writer, const wire::Properties& changes);

private:
    RoomCopy(wire::Room room, int ownActor) : room_(std::move(room)), ownActor_(ownActor) {}

    wire::Room room_;
    int ownActor_;
    std::deque<wire::Properties> unconfirmedWrites_;
};

}  // namespace vantorra
