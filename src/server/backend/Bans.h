#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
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
    /// The operator bans from outside, in the database: this reads the bans again if another program has written.
    void followOperator();

    /// May be called from any thread.
    bool contains(std::string_view accountId) const;
    /// Refuses a banned account.
    void requireAbsent(std::string_view accountId) const;

private:
    using Ids = std::set<std::string, std::less<>>;

    void reload();

    Database& database_;
    std::optional<std::int64_t> dataVersion_;
    mutable std::mutex mutex_;  ///< guards the set alone, and is never held over disk work
    Ids accountIds_;
};

}  // namespace vantorra::server
