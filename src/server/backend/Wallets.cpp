/*
 * Keeps each account's coins in its database row, where `set` writes the new balance and raises
 * the version in one statement. Keys of `add` and `subtract` share one table, so a key booked by
 * either makes the other do nothing for that account.
 */
#include "server/backend/Wallets.h"

#include <algorithm>
#include <limits>

#include "server/store/Refusal.h"

namespace vantorra::server {

Balance Wallets::balance(const std::string& accountId) {
    const wire::Value row = database_.row("SELECT coins, coins_version FROM accounts WHERE id = ?", {accountId});
    return {row[0].asInt().value_or(0), row[1].asInt64().value_or(0)};
}

Balance Wallets::add(const std::string& accountId, int amount, const std::string& key) {
    const Balance before = balance(accountId);
    // The insert is also the test: a key already there changes no row.
    if (!key.empty() && !database_.execute("INSERT OR IGNORE INTO booked_keys VALUES (?, ?)", {accountId, key}))
        return before;
    // The room left is computed first, as the plain sum could overflow. At 2147483000 coins,
    // adding 1000 adds 647.
    return set(accountId, before.coins + std::min(amount, std::numeric_limits<int>::max() - before.coins));
}

Balance Wallets::subtract(const std::string& accountId, int amount, const std::string& key) {
    const Balance before = balance(accountId);
    // Booked already: the balance may since have fallen below the amount.
    if (!key.empty() &&
        !database_.row("SELECT 1 FROM booked_keys WHERE account_id = ? AND key = ?", {accountId, key}).isNull()) {
        return before;
    }
    // Thrown before the key is booked, so the same key can still succeed once there are enough
    // coins.
    if (amount > before.coins) throw Refusal(wire::error::insufficientFunds, "The balance is too small.");
    if (!key.empty()) database_.execute("INSERT INTO booked_keys VALUES (?, ?)", {accountId, key});
    return set(accountId, before.coins - amount);
}

Balance Wallets::set(const std::string& accountId, int coins) {
    database_.execute("UPDATE accounts SET coins = ?, coins_version = coins_version + 1 WHERE id = ?",
                      {coins, accountId});
    return balance(accountId);
}

}  // namespace vantorra::server
