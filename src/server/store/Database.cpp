/*
 * Runs SQL on one SQLite connection and turns failures into DatabaseError. The row, value and
 * execute calls all go through rows, which begins a transaction if one is due, takes the statement
 * from a cache, binds, steps and resets it. A Transaction merely marks the beginning as due, and
 * the first statement after it sends BEGIN. Its destructor rolls back whatever commit has not
 * ended.
 */
#include "server/store/Database.h"

#include <utility>

#include <sqlite3.h>

namespace vantorra::server {
namespace {

/// How long to wait for another program, such as the operator's shell, to finish writing.
constexpr int busyTimeoutMs = 5000;
/// An extended result code keeps its primary code in its low byte.
constexpr int primaryCodeMask = 0xff;

wire::Value readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return nullptr;
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        default: {
            // The text is fetched before its length, since fetching may convert the value and
            // change its size. Fractions and blobs come this way too.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        }
    }
}

wire::Value readRow(sqlite3_stmt* statement) {
    wire::Value row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) row.push(readColumn(statement, column));
    return row;
}

}  // namespace

void Database::Release::operator()(sqlite3* connection) const {
    // Unlike sqlite3_close, this accepts statements not yet finalized and closes once the last is
    // gone, so the cache may be destroyed after the connection.
    sqlite3_close_v2(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& file) : isInMemory_(file.empty()) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.empty() ? ":memory:" : file.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually gives a connection even when opening fails. It is owned before the check, so
    // that the message can be read from it and it is still closed.
    connection_.reset(connection);
    check(result);
    sqlite3_busy_timeout(connection, busyTimeoutMs);
    // In WAL mode only FULL syncs at every commit.
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

void Database::runScript(Sql script) {
    beginIfDue();
    check(sqlite3_exec(connection_.get(), script.text, nullptr, nullptr, nullptr));
}

wire::Value::Array Database::rows(Sql sql, Parameters parameters) {
    beginIfDue();
    sqlite3_stmt* statement = prepare(sql);
    bind(statement, parameters);
    wire::Value::Array found;
    while (sqlite3_step(statement) == SQLITE_ROW) found.push_back(readRow(statement));
    // The reset is also what lets the cached statement be bound again; SQLite refuses to bind one
    // that has been stepped and not reset.
    check(sqlite3_reset(statement));  // reports what went wrong in the last step
    return found;
}

// No row gives a null value. Further rows are read and dropped.
wire::Value Database::row(Sql sql, Parameters parameters) {
    wire::Value::Array found = rows(sql, parameters);
    return found.empty() ? wire::Value() : std::move(found.front());
}

wire::Value Database::value(Sql sql, Parameters parameters) {
    return row(sql, parameters)[0];
}

bool Database::execute(Sql sql, Parameters parameters) {
    rows(sql, parameters);
    // SQLite keeps this count from the last INSERT, UPDATE or DELETE, so the result means
    // something for those alone. An INSERT OR IGNORE that was ignored gives false.
    return sqlite3_changes(connection_.get()) > 0;
}

sqlite3_stmt* Database::prepare(Sql sql) {
    auto& cached = statements_[sql.text];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        // When this fails the entry stays empty, and the next call prepares it anew.
        check(sqlite3_prepare_v3(connection_.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        cached.reset(statement);
    }
    return cached.get();
}

void Database::bind(sqlite3_stmt* statement, Parameters parameters) {
    int index = 0;
    for (const wire::Value& parameter : parameters) {
        // SQLite numbers its parameters from 1.
        ++index;
        if (const std::string* text = parameter.asString())
            check(sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
        else if (const auto number = parameter.asInt64())
            check(sqlite3_bind_int64(statement, index, *number));
        else if (const auto flag = parameter.asBool())
            check(sqlite3_bind_int(statement, index, *flag));
        else
            check(sqlite3_bind_null(statement, index));
    }
}

void Database::beginIfDue() {
    if (!isBeginDue_) return;
    // Cleared first, because execute comes back here through rows and would otherwise never end.
    isBeginDue_ = false;
    // IMMEDIATE takes the write lock now, so that waiting for another writer happens here and not
    // halfway through.
    execute("BEGIN IMMEDIATE");
}

std::string Database::file() const {
    const char* name = sqlite3_db_filename(connection_.get(), "main");
    return name ? name : "";
}

void Database::check(int result) const {
    if (result == SQLITE_OK) return;
    // The extended code 267, for example, is 11 in its low byte, which is SQLITE_CORRUPT. The flag
    // tells a damaged file from other failures.
    const int primary = result & primaryCodeMask;
    throw DatabaseError(sqlite3_errmsg(connection_.get()), primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB);
}

Transaction::Transaction(Database& database) : database_(database) {
    // One that runs no statement, as a request may that reads only what the server keeps in memory, needs no lock.
    database_.isBeginDue_ = true;
}

Transaction::~Transaction() {
    // Otherwise the next statement outside would begin a transaction that nobody ends.
    database_.isBeginDue_ = false;
    sqlite3* connection = database_.connection_.get();
    // Autocommit is on again after a commit, or when SQLite has rolled back by itself. The call
    // goes straight to SQLite because execute may throw, which a destructor must not.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    // Still due means that no statement ran, so there is no BEGIN to match with a COMMIT.
    if (std::exchange(database_.isBeginDue_, false)) return;
    database_.execute("COMMIT");
}

}  // namespace vantorra::server
