#include "server/backend/Friends.h"

#include "server/store/Refusal.h"

namespace vantorra::server {

void Friends::add(const std::string& accountId, const std::string& friendId) {
    if (friendId == accountId) throw Refusal(wire::error::invalidParams, "A player cannot be his own friend.");
    database_.execute("INSERT OR IGNORE INTO friends VALUES (?, ?, ?)", {accountId, friendId, wire::friendTag::none});
    if (database_.value("SELECT count(*) FROM friends WHERE account_id = ?", {accountId}).asInt() > maxPerAccount)
        throw Refusal(wire::error::limitExceeded, "The friend list is full.");
}

void Friends::setTag(const std::string& accountId, const std::string& friendId, std::string_view tag) {
    if (tag != wire::friendTag::none && tag != wire::friendTag::blocked)
        throw Refusal(wire::error::invalidParams, "There is no such tag.");
    requireFriend(accountId, friendId);
    database_.execute("UPDATE friends SET tag = ? WHERE account_id = ? AND friend_id = ?", {tag, accountId, friendId});
}

void Friends::requireFriend(const std::string& accountId, const std::string& friendId) {
    if (database_.row("SELECT 1 FROM friends WHERE account_id = ? AND friend_id = ?", {accountId, friendId}).isNull())
        throw Refusal(wire::error::notFriends, "That player is not on the friend list.");
}

std::vector<Friend> Friends::of(const std::string& accountId) {
    std::vector<Friend> friends;
    for (const wire::Value& row :
         database_.rows("SELECT friend_id, tag FROM friends WHERE account_id = ? ORDER BY friend_id", {accountId}))
        friends.push_back({row[0].text(), row[1].text()});
    return friends;
}

}  // namespace vantorra::server
