#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vantorra::server {

class Database;
class Host;

/// How much the database may hold, so that strangers cannot fill the host's disk. Past it, what would add to the data
/// is refused, and what is stored stays; coins and the logins of existing accounts go on.
class DataQuota {
public:
    /// No bytes: no limit.
    explicit DataQuota(std::optional<std::uint64_t> maxBytes = std::nullopt) : maxBytes_(maxBytes) {}

    /// Whatever lets the database grow until its disk has a tenth of its size free, or 1 GiB if that is less.
    static std::uint64_t defaultFor(const std::string& dataFolder);

    /// Refuses with "ServiceUnavailable" once the database's pages in use reach the limit. Logs it when that starts.
    void requireRoom(Database& database, Host& host);

private:
    std::optional<std::uint64_t> maxBytes_;
    bool isFull_ = false;
};

}  // namespace vantorra::server
