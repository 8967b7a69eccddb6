/*
 * Hands out a session for each admitted link and keeps the counts that sessions report back. A
 * session asks maySignIn before it takes a new account, then countSignIn moves the link from the
 * old account to the new. On its end it signs out through countSignIn and calls release last, as
 * that may destroy its realm.
 */
#include "server/rooms/RoomService.h"

#include <array>

#include <fmt/format.h>

#include "server/rooms/RoomSession.h"

namespace vantorra::server {
namespace {

void count(std::unordered_map<std::string, int>& links, const std::string& key, int change) {
    if (key.empty()) return;
    const auto entry = links.try_emplace(key, 0).first;
    // Dropping a count at zero keeps the map from growing with every account or address ever seen.
    if ((entry->second += change) == 0) links.erase(entry);
}

int countOf(const std::unordered_map<std::string, int>& links, const std::string& key) {
    const auto entry = links.find(key);
    return entry == links.end() ? 0 : entry->second;
}

}  // namespace

std::unique_ptr<Session> RoomService::admit(Peer& peer, const std::string& version, std::string address) {
    // The session keeps a reference to the realm, which std::map leaves in place as other versions
    // come and go.
    Realm& realm = realms_.try_emplace(version, Realm{.version = version}).first->second;
    ++realm.online;
    return std::make_unique<RoomSession>(*this, realm, peer, std::move(address));
}

void RoomService::release(Realm& realm) {
    if (--realm.online == 0) realms_.erase(realms_.find(realm.version));
}

bool RoomService::maySignIn(const std::string& account, const std::string& address) const {
    return countOf(linksOfAccount_, account) < maxLinksPerAccount &&
           (address.empty() || countOf(linksOfAddress_, address) < linksPerAddress_);
}

void RoomService::countSignIn(const std::string& wasAccount, const std::string& isAccount, const std::string& address) {
    users_ += int(!isAccount.empty()) - int(!wasAccount.empty());
    count(linksOfAccount_, wasAccount, -1);
    count(linksOfAccount_, isAccount, 1);
    // Signing in gives 1, signing out -1, and changing from one account to another 0.
    count(linksOfAddress_, address, int(!isAccount.empty()) - int(!wasAccount.empty()));
}

/// Random rather than counted: a client remembers its room across a restart of the server.
std::string RoomService::newRoomName() {
    std::array<std::uint8_t, 12> bytes;
    host_.fillRandom(bytes);
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace vantorra::server
