/*
 * Stores the players' numbers and ranks them in SQL. `top`, `topOfFriends` and `placeOf` must
 * agree on the order and on leaving out banned players, or a player's place would not match the
 * board he sees.
 */
#include "server/backend/Statistics.h"

#include <algorithm>
#include <limits>

#include "server/store/Refusal.h"

namespace vantorra::server {
namespace {

int saturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits and then clamped, so 2147483647 plus 1 stays 2147483647 instead of
    // overflowing.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

std::vector<Standing> toStandings(const wire::Value::Array& rows) {
    std::vector<Standing> standings;
    for (const wire::Value& row : rows) standings.push_back({row[0].text(), row[1].asInt().value_or(0)});
    return standings;
}

}  // namespace

void Statistics::update(const std::string& accountId, std::string_view name, int value) {
    // The old value must be read before the REPLACE below overwrites it. A first weekly result
    // starts from 0.
    if (name == wire::statistic::weekly) value = saturatingSum(get(accountId, name).value_or(0), value);
    database_.execute("REPLACE INTO statistics VALUES (?, ?, ?)", {accountId, name, value});
    if (database_.value("SELECT count(*) FROM statistics WHERE account_id = ?", {accountId}).asInt() > maxPerAccount)
        throw Refusal(wire::error::limitExceeded, "The player has too many statistics.");
}

std::int64_t Statistics::weekOf(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    constexpr sys_days firstMonday = 1970y / January / 5;
    // `floor` rounds down even before the first Monday: 1 January 1970 is week -1, Sunday 11
    // January is still week 0 and Monday 12 January begins week 1.
    return floor<weeks>(now - firstMonday).count();
}

void Statistics::startWeek(std::int64_t week) {
    // The comparison makes repeated calls harmless: a second call for the same week matches no
    // row, so the scores gathered since are kept.
    if (database_.execute("UPDATE running_week SET number = ?1 WHERE number < ?1", {week}))
        database_.execute("DELETE FROM statistics WHERE name = ?", {wire::statistic::weekly});
}

wire::Value::Object Statistics::all(const std::string& accountId) {
    wire::Value::Object values;
    for (const wire::Value& row :
         database_.rows("SELECT name, value FROM statistics WHERE account_id = ?", {accountId}))
        values[row[0].text()] = row[1];
    return values;
}

std::optional<int> Statistics::get(const std::string& accountId, std::string_view name) {
    return database_.value("SELECT value FROM statistics WHERE account_id = ? AND name = ?", {accountId, name}).asInt();
}

std::vector<Standing> Statistics::top(std::string_view name, int count) {
    return toStandings(
        database_.rows("SELECT account_id, value FROM statistics JOIN accounts ON id = account_id"
                       " WHERE name = ? AND NOT banned ORDER BY value DESC, account_id LIMIT ?",
                       {name, count}));
}

std::vector<Standing> Statistics::topOfFriends(const std::string& accountId, std::string_view name, int count) {
    // UNION puts the player among his friends. In SQLite, CROSS JOIN fixes the order, so the short
    // member list is walked first. Members without the statistic drop out.
    return toStandings(database_.rows(
        "SELECT id, value FROM (SELECT ?1 AS member UNION SELECT friend_id FROM friends WHERE account_id = ?1)"
        " CROSS JOIN statistics ON account_id = member AND name = ?2 JOIN accounts ON id = member"
        " WHERE NOT banned ORDER BY value DESC, id LIMIT ?3",
        {accountId, name, count}));
}

int Statistics::placeOf(const Standing& standing, std::string_view name) {
    // Counts those ahead: a higher value, or the same value and a smaller id. With values 90, 70
    // and 70, the second 70 gets place 2. The test `value >= ?2` changes no result, but gives
    // SQLite a plain lower bound beside the OR.
    const wire::Value ahead = database_.value(
        "SELECT count(*) FROM statistics JOIN accounts ON id = account_id"
        " WHERE name = ?1 AND NOT banned AND value >= ?2 AND (value > ?2 OR account_id < ?3)",
        {name, standing.value, standing.accountId});
    return ahead.asInt().value_or(0);
}

}  // namespace vantorra::server
