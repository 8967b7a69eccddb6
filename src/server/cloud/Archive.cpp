/*
 * Stores what clients hand in as database rows, and reads it back for the operator in order of id
 * or rowid. Events, objects and mails are trimmed right after each insert, by deleting the owner's
 * oldest rows beyond his limits, so no separate clean-up is needed. Reports are bounded
 * differently: a repeated one replaces its predecessor.
 */
#include "server/cloud/Archive.h"

#include <algorithm>
#include <array>

#include "server/store/Refusal.h"
#include "server/store/Timestamp.h"
#include "wire/Json.h"

namespace vantorra::server {
namespace {

std::string_view nameOf(EventChannel channel) {
    // The order must follow the values of `EventChannel`, and `at` throws for a value beyond them.
    // The names are stored in the rows, so after a change `events` would no longer find older
    // ones.
    constexpr std::array<std::string_view, 4> names{"player", "telemetry", "analytics", "attribution"};
    return names.at(static_cast<std::size_t>(channel));
}

bool isPlainRelativePath(std::string_view name) {
    // Compared as unsigned, so that the bytes of non-ASCII UTF-8 text do not count as negative and
    // thus as control characters.
    if (std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == '\\'; })) return false;
    // With a slash at both ends, three patterns cover every position: "../a" becomes "/../a/", and
    // an empty name, a leading slash or a trailing one shows up as "//". A name such as "..a"
    // passes.
    const std::string framed = std::string("/").append(name).append("/");
    return std::ranges::none_of(std::array{"//", "/./", "/../"},
                                [&](const char* step) { return framed.find(step) != std::string::npos; });
}

}  // namespace

void Archive::addEvent(EventChannel channel, const std::string& accountId, std::string_view name,
                       const wire::Value& body, const std::string& address) {
    const std::string json = wire::toJson(body);
    if (json.size() > maxEventBytes) throw Refusal(wire::error::invalidParams, "The event is too large.");
    // An account's events carry no address, so that the trimming below finds them as one group
    // wherever they were sent from.
    const std::string owner = accountId.empty() ? address : std::string();
    database_.execute(
        "INSERT INTO events (time, channel, account_id, name, body, address, bytes) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {timestamp(host_), nameOf(channel), accountId, name, json, owner, static_cast<std::int64_t>(json.size())});
    // Counts places and adds up bytes from the newest event back, and deletes those past either
    // limit. With events of 4096 bytes each, 1024 fill the 4 MiB and the 1025th newest goes. The
    // limits span all channels together, as the query names none.
    database_.execute(
        "DELETE FROM events WHERE id IN (SELECT id FROM (SELECT id, count(*) OVER newer AS place,"
        " sum(bytes) OVER newer AS held FROM events WHERE account_id = ? AND address = ? WINDOW newer AS (ORDER BY id DESC))"
        " WHERE place > ? OR held > ?)",
        {accountId, owner, maxEventsPerOwner, static_cast<std::int64_t>(maxEventBytesPerOwner)});
}

std::vector<LoggedEvent> Archive::events(EventChannel channel) {
    std::vector<LoggedEvent> found;
    for (const wire::Value& row :
         database_.rows("SELECT account_id, name, body FROM events WHERE channel = ? ORDER BY id", {nameOf(channel)}))
        found.push_back({row[0].text(), row[1].text(), wire::parseJson(row[2].text()).value_or(nullptr)});
    return found;
}

void Archive::storeObject(const std::string& accountId, std::string_view name, std::string_view content) {
    if (!isPlainRelativePath(name)) throw Refusal(wire::error::invalidParams, "The object's name leaves its bucket.");
    // Deleted, not replaced, so that what its account's maker holds is counted down by the old one's bytes.
    database_.execute("DELETE FROM objects WHERE name = ? AND account_id = ?", {name, accountId});
    // The new row gets the highest rowid, so an object stored again counts as the newest in the
    // trimming below.
    database_.execute("INSERT INTO objects (name, account_id, time, content, bytes) VALUES (?, ?, ?, ?, ?)",
                      {name, accountId, timestamp(host_), content, static_cast<std::int64_t>(content.size())});
    database_.execute(
        "DELETE FROM objects WHERE rowid IN (SELECT rowid FROM (SELECT rowid, count(*) OVER newer AS place,"
        " sum(bytes) OVER newer AS held FROM objects WHERE account_id = ? WINDOW newer AS (ORDER BY rowid DESC))"
        " WHERE place > ? OR held > ?)",
        {accountId, maxObjectsPerAccount, static_cast<std::int64_t>(maxObjectBytesPerAccount)});
}

std::map<std::string, std::string> Archive::objects() {
    std::map<std::string, std::string> found;
    for (const wire::Value& row : database_.rows("SELECT name, content FROM objects ORDER BY rowid"))
        found[row[0].text()] = row[1].text();
    return found;
}

void Archive::addMail(const Mail& mail, const std::string& address) {
    database_.execute("INSERT INTO mails (time, sender, subject, body, address) VALUES (?, ?, ?, ?, ?)",
                      {timestamp(host_), mail.from, mail.subject, mail.body, address});
    // SQLite accepts OFFSET only after LIMIT, and -1 means no limit: the newest 100 mails of the
    // address are skipped and the rest deleted.
    database_.execute(
        "DELETE FROM mails WHERE id IN (SELECT id FROM mails WHERE address = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {address, maxMailsPerAddress});
}

std::vector<Mail> Archive::mails() {
    std::vector<Mail> found;
    for (const wire::Value& row : database_.rows("SELECT sender, subject, body FROM mails ORDER BY id"))
        found.push_back({row[0].text(), row[1].text(), row[2].text()});
    return found;
}

void Archive::addReport(const PlayerReport& report) {
    // A replaced row is deleted and inserted anew, so a renewed report moves to the end of the
    // list that `reports` returns.
    database_.execute("REPLACE INTO reports VALUES (?, ?, ?)",
                      {report.reporterId, report.reporteeId, timestamp(host_)});
}

std::vector<PlayerReport> Archive::reports() {
    std::vector<PlayerReport> found;
    for (const wire::Value& row : database_.rows("SELECT reporter_id, reportee_id FROM reports ORDER BY rowid"))
        found.push_back({row[0].text(), row[1].text()});
    return found;
}

}  // namespace vantorra::server
