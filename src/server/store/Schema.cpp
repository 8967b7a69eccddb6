/*
 * Opens the server's database and brings its tables up to the newest layout before anyone else
 * gets the connection. The layout is a chain of SQL scripts, and SQLite's `user_version` in the
 * file records how many of them it has been through. `openDatabase` makes the folder, narrows the
 * file's mode, connects and then lets `prepareSchema` run the scripts still due. That order
 * matters, as the file must be private before SQLite writes to it. A runtime error from any of
 * these steps leaves as one error that names the file.
 */
#include "server/store/Schema.h"

#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantorra::server {
namespace {

// Must equal the number that the last script writes to `user_version`. A new step needs a script
// that sets the next number, a line in `prepareSchema` and a raise here: if a script set 5 while
// this stayed 4, the next start would refuse the file the program had just upgraded.
constexpr int schemaVersion = 4;
constexpr std::string_view fileName = "vantorra.db";

// Times are seconds since 1970 in UTC.
constexpr Sql schema = R"sql(
CREATE TABLE accounts (
    id TEXT PRIMARY KEY,
    last_login INTEGER NOT NULL,
    coins INTEGER NOT NULL CHECK (coins BETWEEN 0 AND 2147483647),
    coins_version INTEGER NOT NULL DEFAULT 0,
    display_name TEXT UNIQUE COLLATE NOCASE,
    contact_email TEXT,
    banned INTEGER NOT NULL DEFAULT 0
) WITHOUT ROWID;
CREATE TABLE identities (
    kind TEXT, external_id TEXT, account_id TEXT NOT NULL REFERENCES accounts,
    PRIMARY KEY (kind, external_id), UNIQUE (account_id, kind)
) WITHOUT ROWID;
CREATE TABLE sessions (ticket_hash TEXT NOT NULL UNIQUE, account_id TEXT NOT NULL REFERENCES accounts, expires INTEGER NOT NULL);
CREATE INDEX sessions_by_account ON sessions (account_id);
CREATE INDEX sessions_by_expiry ON sessions (expires);
CREATE TABLE booked_keys (account_id TEXT REFERENCES accounts, key TEXT, PRIMARY KEY (account_id, key)) WITHOUT ROWID;
CREATE TABLE user_data (
    account_id TEXT REFERENCES accounts, key TEXT, value TEXT NOT NULL, PRIMARY KEY (account_id, key)
) WITHOUT ROWID;
CREATE TABLE statistics (
    account_id TEXT REFERENCES accounts, name TEXT, value INTEGER NOT NULL, PRIMARY KEY (account_id, name)
) WITHOUT ROWID;
CREATE INDEX statistics_by_rank ON statistics (name, value DESC, account_id);
CREATE TABLE running_week (number INTEGER NOT NULL);
INSERT INTO running_week VALUES (0);
CREATE TABLE friends (
    account_id TEXT REFERENCES accounts, friend_id TEXT REFERENCES accounts, tag TEXT NOT NULL,
    PRIMARY KEY (account_id, friend_id)
) WITHOUT ROWID;
CREATE TABLE reports (
    reporter_id TEXT REFERENCES accounts, reportee_id TEXT REFERENCES accounts, time INTEGER NOT NULL,
    UNIQUE (reporter_id, reportee_id)
);

CREATE TABLE events (
    id INTEGER PRIMARY KEY, time INTEGER NOT NULL, channel TEXT NOT NULL, account_id TEXT NOT NULL,
    name TEXT NOT NULL, body TEXT NOT NULL
);
CREATE TABLE objects (
    name TEXT, account_id TEXT REFERENCES accounts, time INTEGER NOT NULL, content TEXT NOT NULL,
    UNIQUE (name, account_id)
);
CREATE TABLE mails (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, sender TEXT NOT NULL, subject TEXT NOT NULL, body TEXT NOT NULL);
CREATE TABLE push_devices (address TEXT NOT NULL UNIQUE, account_id TEXT NOT NULL REFERENCES accounts);
CREATE INDEX push_devices_by_account ON push_devices (account_id);
CREATE TABLE pushes (id INTEGER PRIMARY KEY AUTOINCREMENT, address TEXT NOT NULL, message TEXT NOT NULL);
CREATE INDEX pushes_by_address ON pushes (address);

CREATE TABLE sign_in_users (
    id TEXT PRIMARY KEY, email TEXT NOT NULL UNIQUE COLLATE NOCASE, name TEXT NOT NULL,
    password_cost INTEGER NOT NULL, password_salt TEXT NOT NULL, password_hash TEXT NOT NULL
) WITHOUT ROWID;
CREATE TABLE sign_in_tokens (
    token_hash TEXT PRIMARY KEY, provider TEXT NOT NULL, user_id TEXT NOT NULL REFERENCES sign_in_users,
    expires INTEGER NOT NULL
) WITHOUT ROWID;

PRAGMA user_version = 1;
)sql";

// Each owner's share of what is handed in: anonymous events and mails are owned by the address that sent them.
constexpr Sql ownersOfHandIns = R"sql(
ALTER TABLE events ADD COLUMN address TEXT NOT NULL DEFAULT '';
ALTER TABLE mails ADD COLUMN address TEXT NOT NULL DEFAULT '';
CREATE INDEX events_by_owner ON events (account_id, address);
CREATE INDEX mails_by_address ON mails (address);
CREATE INDEX objects_by_account ON objects (account_id);
PRAGMA user_version = 2;
)sql";

// What each owner's hand-ins hold in bytes, so that the indexes alone tell it.
constexpr Sql sizesOfHandIns = R"sql(
ALTER TABLE events ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0;
ALTER TABLE objects ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0;
UPDATE events SET bytes = length(CAST(body AS BLOB));
UPDATE objects SET bytes = length(CAST(content AS BLOB));
CREATE INDEX events_by_size ON events (account_id, address, id, bytes);
CREATE INDEX objects_by_size ON objects (account_id, bytes);
PRAGMA user_version = 3;
)sql";

// Who made each account, as a keyed hash of the address, and what the events and objects of each maker's accounts hold,
// kept by the database at every write. Accounts made before count under no maker.
constexpr Sql makersOfAccounts = R"sql(
ALTER TABLE accounts ADD COLUMN maker TEXT NOT NULL DEFAULT '';
CREATE TABLE maker_bytes (maker TEXT PRIMARY KEY, bytes INTEGER NOT NULL) WITHOUT ROWID;
CREATE TRIGGER events_counted AFTER INSERT ON events BEGIN
    UPDATE maker_bytes SET bytes = bytes + NEW.bytes
        WHERE maker = (SELECT maker FROM accounts WHERE id = NEW.account_id);
END;
CREATE TRIGGER events_uncounted AFTER DELETE ON events BEGIN
    UPDATE maker_bytes SET bytes = bytes - OLD.bytes
        WHERE maker = (SELECT maker FROM accounts WHERE id = OLD.account_id);
END;
CREATE TRIGGER objects_counted AFTER INSERT ON objects BEGIN
    UPDATE maker_bytes SET bytes = bytes + NEW.bytes
        WHERE maker = (SELECT maker FROM accounts WHERE id = NEW.account_id);
END;
CREATE TRIGGER objects_uncounted AFTER DELETE ON objects BEGIN
    UPDATE maker_bytes SET bytes = bytes - OLD.bytes
        WHERE maker = (SELECT maker FROM accounts WHERE id = OLD.account_id);
END;
PRAGMA user_version = 4;
)sql";

// Runs the scripts the file lacks, all in one transaction. `user_version` is part of the database,
// so it is rolled back together with the tables: a failure in any script leaves the file at the
// version it had, and the next start begins again from there.
void prepareSchema(Database& database) {
    Transaction transaction(database);
    // SQLite reports 0 for a file that has never set it, so a new database counts as version 0 and
    // gets every script.
    const int version = database.value("PRAGMA user_version").asInt().value_or(0);
    // Checked before any script runs, so that a file with a newer layout is left as it was.
    if (version > schemaVersion)
        throw DatabaseError(
            fmt::format("its schema has version {}, and this program knows {}", version, schemaVersion));
    // `version` is read once and not updated, so every script from the first missing one onwards
    // runs. A file at version 2 skips two and runs `sizesOfHandIns` and `makersOfAccounts`; a new
    // one runs all four. The order is fixed, as later scripts build on earlier ones:
    // `events_by_size` indexes the `address` that the second script adds, and the triggers of the
    // fourth read the `bytes` that the third adds.
    if (version < 1) database.runScript(schema);
    if (version < 2) database.runScript(ownersOfHandIns);
    if (version < 3) database.runScript(sizesOfHandIns);
    if (version < 4) database.runScript(makersOfAccounts);
    // Without this the destructor undoes all of the above.
    transaction.commit();
}

}  // namespace

namespace {

/// The database holds password hashes, addresses and mails, so only its owner reads it, whatever the folder allows.
/// Its journals take their mode from it.
void keepPrivate(const std::filesystem::path& file) {
    // Read and write for the owner, nothing for group and others.
    constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;
    // Creates the file if it is absent, so that SQLite finds it already private instead of
    // creating it with a wider mode. With O_NOFOLLOW a symbolic link in its place makes the call
    // fail, and the mode of the link's target is not touched.
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, ownerOnly);
    if (descriptor < 0) return;  // the database itself then says why it cannot be opened
    // The mode given to `open` counts only for a file it creates; this one also narrows a file
    // that was there before.
    fchmod(descriptor, ownerOnly);
    // Closed before SQLite opens the file: on POSIX, closing any descriptor of a file drops the
    // locks the process holds on it, which would include those of a live connection.
    close(descriptor);
    // Journals left by an earlier run keep the mode they had, so they are narrowed too. Mostly
    // there are none, and the failure of `chmod` is then of no interest.
    for (const char* journal : {"-wal", "-shm"}) chmod((file.string() + journal).c_str(), ownerOnly);
}

}  // namespace

Database openDatabase(const std::string& dataFolder) {
    namespace fs = std::filesystem;
    // An empty folder name gives an empty path, which `Database` takes as a database in memory;
    // the steps for folder and file are then skipped.
    const fs::path file = dataFolder.empty() ? fs::path() : fs::path(dataFolder) / fileName;
    try {
        // `create_directories` returns true only if it made the folder, so one that already
        // existed keeps the permissions its operator gave it.
        if (!dataFolder.empty() && fs::create_directories(dataFolder))
            fs::permissions(dataFolder, fs::perms::owner_all);
        if (!file.empty()) keepPrivate(file);
        Database database(file);
        prepareSchema(database);
        // The transaction inside `prepareSchema` has ended by now. It holds a reference to the
        // `Database`, so it must not outlive this local object, which is handed over to the caller
        // here.
        return database;
    } catch (const std::runtime_error& error) {
        // `DatabaseError` and `filesystem_error` are both runtime errors, so they arrive here as
        // well; the caller gets the text alone, without `isDamage`.
        throw std::runtime_error(fmt::format("cannot use the database {}: {}", file.string(), error.what()));
    }
}

}  // namespace vantorra::server
