/*
 * Gives out tickets and finds the account behind one. Table and map are both keyed by the ticket's
 * hash; `open` writes the table and then the map, and `accountOf` reads the map alone.
 */
#include "server/backend/Sessions.h"

#include "server/store/Secrets.h"

namespace vantorra::server {
namespace {

std::string hashTicket(std::string_view ticket) {
    return hashSecret("ticket", ticket);
}

}  // namespace

Sessions::Sessions(Database& database, Host& host) : database_(database), host_(host) {
    for (const wire::Value& row : database_.rows("SELECT ticket_hash, account_id, expires FROM sessions"))
        byTicketHash_[row[0].text()] = {row[1].text(), row[2].asInt64().value_or(0)};
}

std::string Sessions::open(const std::string& accountId) {
    std::string ticket = newToken(host_);
    const std::string hash = hashTicket(ticket);
    const Timestamp expires = timestamp(host_, lifetime);
    database_.execute("INSERT INTO sessions VALUES (?, ?, ?)", {hash, accountId, expires});
    // Ends every expired session and, for this account, all but the 20 newest. It runs after the
    // insert, so the new session counts: a 21st pushes out the oldest. The returned hashes let the
    // map drop the same sessions.
    const wire::Value::Array ended = database_.rows(
        "DELETE FROM sessions WHERE rowid IN (SELECT rowid FROM sessions WHERE expires <= ? UNION ALL"
        " SELECT * FROM (SELECT rowid FROM sessions WHERE account_id = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))"
        " RETURNING ticket_hash",
        {timestamp(host_), accountId, maxPerAccount});

    const std::scoped_lock lock(mutex_);
    byTicketHash_[hash] = {accountId, expires};
    for (const wire::Value& row : ended) byTicketHash_.erase(row[0].text());
    return ticket;
}

std::optional<std::string> Sessions::accountOf(std::string_view ticket) const {
    const std::string hash = hashTicket(ticket);
    const Timestamp now = timestamp(host_);
    const std::scoped_lock lock(mutex_);
    const auto found = byTicketHash_.find(hash);
    // An expired session stays in the map until some login clears it, so the time must be checked
    // here too. At the very moment of `expires` the ticket is already void.
    if (found == byTicketHash_.end() || found->second.expires <= now) return std::nullopt;
    return found->second.accountId;
}

}  // namespace vantorra::server
