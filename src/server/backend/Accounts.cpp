#include "server/backend/Accounts.h"

#include "server/store/Refusal.h"
#include "server/store/Secrets.h"

namespace vantorra::server {
namespace {

constexpr std::size_t idBytes = 8;

Refusal unknownAccount() {
    return {wire::error::accountNotFound, "There is no such player."};
}

}  // namespace

Identity Identity::ofDevice(std::string_view deviceId) {
    return {"Device", hashSecret("device", deviceId)};
}

std::optional<std::string> Accounts::find(const Identity& identity) {
    const wire::Value id = database_.value("SELECT account_id FROM identities WHERE kind = ? AND external_id = ?",
                                           {identity.kind, identity.externalId});
    return id.isNull() ? std::nullopt : std::optional(id.text());
}

std::string Accounts::create(const Identity& identity) {
    std::string id = randomHex(host_, idBytes);
    database_.execute("INSERT INTO accounts (id, last_login, coins) VALUES (?, ?, ?)",
                      {id, timestamp(host_), startingCoins});
    link(id, identity);
    return id;
}

void Accounts::link(const std::string& id, const Identity& identity) {
    if (!database_.row("SELECT 1 FROM identities WHERE account_id = ? AND kind = ?", {id, identity.kind}).isNull())
        throw Refusal(wire::error::accountAlreadyLinked, "This account is linked already.");
    if (find(identity))
        throw Refusal(wire::error::linkedAccountAlreadyClaimed, "That sign-in belongs to another account.");
    database_.execute("INSERT INTO identities VALUES (?, ?, ?)", {identity.kind, identity.externalId, id});
}

void Accounts::requireExisting(const std::string& id) {
    if (database_.row("SELECT 1 FROM accounts WHERE id = ?", {id}).isNull()) throw unknownAccount();
}

Timestamp Accounts::recordLogin(const std::string& id) {
    const Timestamp now = timestamp(host_);
    database_.execute("UPDATE accounts SET last_login = ? WHERE id = ?", {now, id});
    return now;
}

PublicProfile Accounts::profile(const std::string& id) {
    const wire::Value row = database_.row(
        "SELECT last_login, coins, users.id, users.name FROM accounts"
        " LEFT JOIN identities ON account_id = accounts.id AND kind = ?"
        " LEFT JOIN sign_in_users AS users ON users.id = external_id"
        " WHERE accounts.id = ?",
        {wire::identity::facebook, id});
    if (row.isNull()) throw unknownAccount();
    return {.lastLogin = row[0].asInt64().value_or(0),
            .coins = row[1].asInt().value_or(0),
            .facebookId = row[2].isNull() ? std::nullopt : std::optional(row[2].text()),
            .facebookName = row[3].text()};
}

void Accounts::setDisplayName(const std::string& id, const std::string& name) {
    if (!database_.execute("UPDATE OR IGNORE accounts SET display_name = ? WHERE id = ?", {name, id}))
        throw Refusal(wire::error::nameNotAvailable, "Another player has this name.");
}

void Accounts::setContactEmail(const std::string& id, const std::string& address) {
    database_.execute("UPDATE accounts SET contact_email = ? WHERE id = ?", {address, id});
}

std::string Accounts::contactEmail(const std::string& id) {
    return database_.value("SELECT contact_email FROM accounts WHERE id = ?", {id}).text();
}

}  // namespace vantorra::server
