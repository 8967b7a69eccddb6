/*
 * Keeps a copy of the banned ids beside the accounts table: a change goes to the database first
 * and the copy is then rebuilt from it, while lookups read the copy alone.
 */
#include "server/backend/Bans.h"

#include "server/store/Refusal.h"
#include "wire/Backend.h"

namespace vantorra::server {

Bans::Bans(Database& database) : database_(database) {
    reload();
}

void Bans::set(const std::string& accountId, bool isBanned) {
    database_.execute("UPDATE accounts SET banned = ? WHERE id = ?", {isBanned, accountId});
    reload();
}

bool Bans::contains(std::string_view accountId) const {
    const std::scoped_lock lock(mutex_);
    return accountIds_.contains(accountId);
}

void Bans::requireAbsent(std::string_view accountId) const {
    if (contains(accountId)) throw Refusal(wire::error::accountBanned, "This account is banned.");
}

void Bans::reload() {
    // The new set is filled before the lock is taken, so lookups wait only for the swap. The old
    // ids are freed after the lock is released.
    Ids banned;
    for (const wire::Value& row : database_.rows("SELECT id FROM accounts WHERE banned")) banned.insert(row[0].text());
    {
        const std::scoped_lock lock(mutex_);
        accountIds_.swap(banned);
    }
    // Raised after the swap, so whoever sees the new version also finds the new set.
    version_.fetch_add(1, std::memory_order_release);
}

}  // namespace vantorra::server
