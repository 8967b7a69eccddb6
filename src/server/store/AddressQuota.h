#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantorra::server {

class Database;
class Host;

/// What the accounts made from one address may hold together in events and objects, so that one address's many
/// accounts cannot fill the host's disk. Past it, their hand-ins are refused and what they stored stays.
///
/// An account counts under a keyed hash of the address that made it: the database never holds the address, nor a hash
/// that trying every address would undo. Accounts made before this was counted count under none.
class AddressQuota {
public:
    /// Some twenty accounts filled to their own limits: a household, or a few behind one router, never come near it.
    static constexpr std::uint64_t defaultMaxBytes = std::uint64_t{256} << 20;

    /// The key is kept in `dataFolder`, made there the first time; a database in memory has a new one each time.
    /// No bytes: no limit. Throws `std::runtime_error`, with one clear line, when the key cannot be read or made.
    AddressQuota(const std::string& dataFolder, Host& host, std::optional<std::uint64_t> maxBytes);

    /// Counts the new account's events and objects under `address`, which is the key that every limit counts a peer
    /// under.
    void countUnder(Database& database, const std::string& accountId, std::string_view address) const;
    /// Refuses with "ServiceUnavailable" once the accounts made where `accountId` was hold as much as they may.
    void requireRoom(Database& database, const std::string& accountId) const;

private:
    std::string key_;
    std::optional<std::uint64_t> maxBytes_;
};

}  // namespace vantorra::server
