/*
 * Stores texts per player and key straight in the database, with no copy in memory.
 */
#include "server/backend/PlayerRecords.h"

#include "server/store/Refusal.h"

namespace vantorra::server {

wire::Value::Object PlayerRecords::all(const std::string& accountId) {
    wire::Value::Object record;
    for (const wire::Value& row : database_.rows("SELECT key, value FROM user_data WHERE account_id = ?", {accountId}))
        record[row[0].text()] = row[1];
    return record;
}

std::optional<std::string> PlayerRecords::get(const std::string& accountId, std::string_view key) {
    const wire::Value value =
        database_.value("SELECT value FROM user_data WHERE account_id = ? AND key = ?", {accountId, key});
    // Null means that the key is missing; a stored empty text comes back as an empty string
    // instead.
    return value.isNull() ? std::nullopt : std::optional(value.text());
}

void PlayerRecords::set(const std::string& accountId, std::string_view key, std::string_view value) {
    database_.execute("REPLACE INTO user_data VALUES (?, ?, ?)", {accountId, key, value});
    // Counted after the write, so a player with 100 keys can still overwrite one of them, while a
    // 101st key is refused.
    if (database_.value("SELECT count(*) FROM user_data WHERE account_id = ?", {accountId}).asInt() > maxKeys)
        throw Refusal(wire::error::limitExceeded, "The player record has too many keys.");
}

}  // namespace vantorra::server
