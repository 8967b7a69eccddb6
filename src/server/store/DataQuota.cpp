/*
 * Works out how large the database may grow and refuses new data once its pages in use reach that
 * size. The default limit is derived from the disk, while requireRoom asks SQLite afresh at each
 * call and remembers the last answer, so that the log tells of the change and not of every
 * refusal.
 */
#include "server/store/DataQuota.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fmt/core.h>

#include "server/Host.h"
#include "server/store/Database.h"
#include "server/store/Refusal.h"

namespace vantorra::server {
namespace {

std::uint64_t integerOf(Database& database, Sql pragma) {
    return static_cast<std::uint64_t>(database.value(pragma).asInt64().value_or(0));
}

}  // namespace

std::uint64_t DataQuota::defaultFor(const std::string& dataFolder) {
    namespace fs = std::filesystem;
    constexpr std::uint64_t mostKeptFree = std::uint64_t{1} << 30;
    constexpr std::uint64_t shareKeptFree = 10;
    std::error_code error;
    std::uint64_t held = 0;
    // A folder that cannot be opened gives an iterator already at its end, so nothing is added.
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder, error))
        if (entry.is_regular_file(error)) held += entry.file_size(error);
    // The folder may not exist yet: the disk is the one of its nearest ancestor that does.
    fs::path existing = fs::absolute(dataFolder, error);
    while (!fs::exists(existing, error) && existing.has_parent_path() && existing != existing.parent_path())
        existing = existing.parent_path();
    // This call resets the error on success, so a failure in the steps above does not count below.
    const fs::space_info space = fs::space(existing, error);
    if (error) return held;
    // The same bound at every start, however much was written before it.
    const std::uint64_t keptFree = std::min<std::uint64_t>(space.capacity / shareKeptFree, mostKeptFree);
    // With 2 GiB held and 50 GiB available on a 100 GiB disk, 1 GiB is kept free and the limit is
    // 51 GiB. After 3 GiB more are written, 5 + (47 - 1) gives 51 again.
    return held + (space.available > keptFree ? space.available - keptFree : 0);
}

void DataQuota::requireRoom(Database& database, Host& host) {
    if (!maxBytes_) return;
    // Deleting rows leaves the file its size but puts pages on the free list for reuse, so those
    // are taken off: 1,000 pages, 200 of them free, at 4,096 bytes make 3,276,800.
    const std::uint64_t used =
        (integerOf(database, "PRAGMA page_count") - integerOf(database, "PRAGMA freelist_count")) *
        integerOf(database, "PRAGMA page_size");
    const bool isFull = used >= *maxBytes_;
    if (isFull && !isFull_)
        host.log(
            LogLevel::Warning,
            fmt::format("the database holds {} MiB, its limit: new accounts and hand-ins are refused", used >> 20));
    // Set before the throw, or each refusal would log the warning again.
    isFull_ = isFull;
    if (isFull)
        throw Refusal(wire::error::serviceUnavailable,
                      "The server's storage is full; nothing was stored. Coins and logins still work.");
}

}  // namespace vantorra::server
