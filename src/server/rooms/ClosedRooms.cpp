/*
 * Remembers who was in a closed room and lets only those accounts reopen its name until the time
 * is up. Three containers must agree: kept_ holds the entries, byCreator_ caps them per creator,
 * and expiries_ tells when to drop them. Both public calls first drop what has expired.
 */
#include "server/rooms/ClosedRooms.h"

#include <algorithm>

#include "server/rooms/Room.h"

namespace vantorra::server {
namespace {

// The zero byte marks where the realm ends; without it "a" with "bc" and "ab" with "c" would share
// a key.
std::string keyOf(std::string_view realm, std::string_view name) {
    std::string key(realm);
    key += '\0';
    key += name;
    return key;
}

}  // namespace

void ClosedRooms::keep(std::string_view realm, const Room& room, Time now) {
    if (room.pastMembers().empty()) return;
    forgetExpired(now);
    std::string key = keyOf(realm, room.name());
    // An older entry must go first: emplace below would not replace it, and it would count twice
    // for its creator.
    forget(key);
    const std::string& creator = room.pastMembers().front();
    std::deque<std::string>& ofCreator = byCreator_[creator];
    if (ofCreator.size() == maxPerCreator) forget(ofCreator.front());
    byCreator_[creator].push_back(key);
    expiries_.emplace_back(now + keptFor, key);
    kept_.emplace(std::move(key), Kept{room.pastMembers(), creator, now + keptFor});
    // Keys kept again over and over must not pile up: the queue is then written anew from what is kept.
    if (expiries_.size() > 2 * kept_.size() + maxPerCreator) {
        expiries_.clear();
        for (const auto& [kept, entry] : kept_) expiries_.emplace_back(entry.until, kept);
        // kept_ runs by key, but forgetExpired needs the earliest time in front.
        std::ranges::sort(expiries_);
    }
}

bool ClosedRooms::mayOpen(std::string_view realm, const std::string& name, std::string_view account, Time now) {
    forgetExpired(now);
    const auto kept = kept_.find(keyOf(realm, name));
    return kept == kept_.end() || std::ranges::find(kept->second.members, account) != kept->second.members.end();
}

void ClosedRooms::forgetExpired(Time now) {
    while (!expiries_.empty() && expiries_.front().first <= now) {
        const auto kept = kept_.find(expiries_.front().second);
        // A name kept at minute 0 and again at 10 has until at 40, so its entry for minute 30 is
        // merely popped.
        if (kept != kept_.end() && kept->second.until == expiries_.front().first) forget(expiries_.front().second);
        expiries_.pop_front();
    }
}

void ClosedRooms::forget(const std::string& key) {
    const auto kept = kept_.find(key);
    if (kept == kept_.end()) return;
    const auto ofCreator = byCreator_.find(kept->second.creator);
    std::erase(ofCreator->second, key);
    if (ofCreator->second.empty()) byCreator_.erase(ofCreator);
    kept_.erase(kept);
}

}  // namespace vantorra::server
