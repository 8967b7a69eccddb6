#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "wire/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vantorra::server {

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(const std::string& message, bool isDamage = false)
        : std::runtime_error(message), isDamage(isDamage) {}

    /// The file does not hold what was written to it, so that trying again cannot help.
    bool isDamage;
};

/// SQL text that was fixed at compile time: outside input can reach the database as a parameter only.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// One SQLite connection, for one thread at a time. Whatever fails throws `DatabaseError`.
class Database {
public:
    /// Texts, whole numbers, bools and nulls.
    using Parameters = std::initializer_list<wire::Value>;

    /// Opens or creates `file`; an empty name gives a database in memory.
    explicit Database(const std::string& file);

    /// Several statements, without parameters.
    void runScript(Sql script);

    /// Each row is an array of its columns.
    wire::Value::Array rows(Sql sql, Parameters parameters = {});
    /// The first row; null without one.
    wire::Value row(Sql sql, Parameters parameters = {});
    /// The first column of the first row; null without one.
    wire::Value value(Sql sql, Parameters parameters = {});
    /// True when it changed a row.
    bool execute(Sql sql, Parameters parameters = {});

    /// A database in memory, which no other connection can reach.
    bool isInMemory() const { return isInMemory_; }
    /// The path of its file; empty in memory.
    std::string file() const;

private:
    friend class Transaction;

    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepare(Sql sql);
    void bind(sqlite3_stmt* statement, Parameters parameters);
    void check(int result) const;

    std::unique_ptr<sqlite3, Release> connection_;
    /// Opens the transaction that is due, if one is.
    void beginIfDue();

    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Release>> statements_;
    bool isInMemory_;
    /// A transaction has been asked for and not yet opened: it opens with its first statement.
    bool isBeginDue_ = false;
};

/// Everything done while it lives is undone, unless `commit` returns; by then it is on the disk. One that runs no
/// statement touches the database not at all.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& database_;
};

}  // namespace vantorra::server
