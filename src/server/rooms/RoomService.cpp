#include "server/rooms/RoomService.h"

#include <array>

#include <fmt/format.h>

#include "server/rooms/RoomSession.h"

namespace vantorra::server {

std::unique_ptr<Session> RoomService::admit(Peer& peer, const std::string& version) {
    Realm& realm = realms_.try_emplace(version, Realm{.version = version}).first->second;
    ++realm.online;
    return std::make_unique<RoomSession>(*this, realm, peer);
}

void RoomService::release(Realm& realm) {
    if (--realm.online == 0) realms_.erase(realms_.find(realm.version));
}

/// Random rather than counted: a client remembers its room across a restart of the server.
std::string RoomService::newRoomName() {
    std::array<std::uint8_t, 12> bytes;
    host_.fillRandom(bytes);
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace vantorra::server
