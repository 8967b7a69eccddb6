/*
 * Holds one client's view of a room and settles clashes between its own property writes and those
 * of others. `from` builds the copy out of a join message, and later player and property changes
 * are applied to it in place. Own writes show at once and wait in a queue that `confirmOwnWrite`
 * empties from the front, so confirmations have to come in the order of the writes.
 */
#include "platform/services/RoomCopy.h"

#include <algorithm>

namespace vantorra {

std::optional<RoomCopy> RoomCopy::from(const wire::Value& joined) {
    auto room = wire::decodeRoom(joined["room"]);
    const auto actor = joined["actor"].asInt();
    // A player list without the own actor is refused here, and `remove` will not drop him, so he
    // can be found at any time.
    if (!room || !actor || !room->findPlayer(*actor)) return std::nullopt;
    return RoomCopy(std::move(*room), *actor);
}

std::optional<RpcSender> RoomCopy::sender(int actor) const {
    const wire::Player* player = room_.findPlayer(actor);
    if (!player) return std::nullopt;
    return RpcSender{actor, player->name, player == &room_.master(), actor == ownActor_};
}

bool RoomCopy::add(const wire::Player& player) {
    if (room_.findPlayer(player.actor)) return false;
    room_.players.push_back(player);
    return true;
}

std::optional<wire::Player> RoomCopy::remove(int actor) {
    const auto found = std::ranges::find(room_.players, actor, &wire::Player::actor);
    if (found == room_.players.end() || actor == ownActor_) return std::nullopt;
    wire::Player player = std::move(*found);
    room_.players.erase(found);
    return player;
}

void RoomCopy::setPlayerProperties(int actor, const wire::Properties& changes) {
    const auto found = std::ranges::find(room_.players, actor, &wire::Player::actor);
    if (found != room_.players.end()) wire::merge(found->properties, changes);
}

void RoomCopy::writeLocally(const wire::Properties& changes) {
    wire::merge(room_.properties, changes);
}

void RoomCopy::writeOwn(const wire::Properties& changes) {
    unconfirmedWrites_.push_back(changes);
    writeLocally(changes);
}

void RoomCopy::confirmOwnWrite() {
    if (!unconfirmedWrites_.empty()) unconfirmedWrites_.pop_front();
}

void RoomCopy::writeFromPeer(int writer, const wire::Properties& changes) {
    const wire::Player* const player = room_.findPlayer(writer);
    // Compared by name, not by actor. A writer who is not in the list may still change keys other
    // than seats.
    const bool isMasterAccount = player && player->name == room_.master().name;
    for (const auto& change : changes) {
        if (!isMasterAccount && wire::isSeatKey(change.first)) continue;
        // With own writes {a: 1} and {a: 2} waiting, a peer's {a: 9, b: 3} changes only `b`; `a`
        // stays closed to peers until both are confirmed.
        const auto overwrites = [&](const wire::Properties& own) { return own.contains(change.first); };
        if (std::ranges::none_of(unconfirmedWrites_, overwrites)) room_.properties[change.first] = change.second;
    }
}

}  // namespace vantorra
