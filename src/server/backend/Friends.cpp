/*
 * Keeps the friend lists in the database and a copy of the blocks in memory. `setTag` changes
 * both, the database first, and `reloadBlocks` rebuilds the copy from the table. A block is a pair
 * of the one who blocks and the one blocked, so it works in one direction only.
 */
#include "server/backend/Friends.h"

#include "server/store/Refusal.h"

namespace vantorra::server {
namespace {

std::pair<std::string, std::string> blockOf(std::string_view accountId, std::string_view blockedId) {
    return {std::string(accountId), std::string(blockedId)};
}

}  // namespace

void Friends::add(const std::string& accountId, const std::string& friendId) {
    if (friendId == accountId) throw Refusal(wire::error::invalidParams, "A player cannot be his own friend.");
    database_.execute("INSERT OR IGNORE INTO friends VALUES (?, ?, ?)", {accountId, friendId, wire::friendTag::none});
    // Counted after the insert: the 500th friend passes and the 501st is refused. Adding someone
    // who is already on a full list also passes, as no row is added.
    if (database_.value("SELECT count(*) FROM friends WHERE account_id = ?", {accountId}).asInt() > maxPerAccount)
        throw Refusal(wire::error::limitExceeded, "The friend list is full.");
}

void Friends::setTag(const std::string& accountId, const std::string& friendId, std::string_view tag) {
    if (tag != wire::friendTag::none && tag != wire::friendTag::blocked)
        throw Refusal(wire::error::invalidParams, "There is no such tag.");
    // Without this, the update of a stranger would match no row while the set below still gained a
    // block.
    requireFriend(accountId, friendId);
    database_.execute("UPDATE friends SET tag = ? WHERE account_id = ? AND friend_id = ?", {tag, accountId, friendId});
    const auto block = blockOf(accountId, friendId);
    const std::scoped_lock lock(mutex_);
    if (tag == wire::friendTag::blocked)
        blocks_.insert(block);
    else
        blocks_.erase(block);
}

bool Friends::hasBlocked(std::string_view accountId, std::string_view senderId) const {
    // The pair is built before locking, which keeps the locked part down to the lookup.
    const auto block = blockOf(accountId, senderId);
    const std::scoped_lock lock(mutex_);
    return blocks_.contains(block);
}

void Friends::reloadBlocks() {
    Blocks blocks;
    for (const wire::Value& row :
         database_.rows("SELECT account_id, friend_id FROM friends WHERE tag = ?", {wire::friendTag::blocked}))
        blocks.insert(blockOf(row[0].text(), row[1].text()));
    // Declared after `blocks`, so the lock is released before the old set, swapped into `blocks`,
    // is destroyed.
    const std::scoped_lock lock(mutex_);
    blocks_.swap(blocks);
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
