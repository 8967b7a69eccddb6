#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "server/store/Database.h"

namespace vantorra::server {

/// The banned accounts, mirrored in memory, so that rooms and chat can keep them out while the disk is busy.
class Bans {
public:
    explicit Bans(Database& database);

    void set(const std::string& accountId, bool isBanned);
    /// Reads the bans again from the database.
    void reload();

    /// May be called from any thread.
    bool contains(std::string_view accountId) const;
    /// Changes, on any thread, once the set has been read again.
    std::uint64_t version() const { return version_.load(std::memory_order_acquire); }
    /// Refuses a banned account.
    void requireAbsent(std::string_view accountId) const;

private:
    using Ids = std::set<std::string, std::less<>>;

    Database& database_;
    mutable std::mutex mutex_;  ///< guards the set alone, and is never held over disk work
    Ids accountIds_;
    std::atomic<std::uint64_t> version_{0};
};

}  // namespace vantorra::server
