#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/cloud/ArchiveRecords.h"

namespace vantorra::server {

struct Stores;

/// The operator's view of the data, for the simulator and the tests. Each call waits for the disk, and throws
/// `std::runtime_error` when it names an account that does not exist.
class BackOffice {
public:
    explicit BackOffice(Stores& stores) : stores_(stores) {}

    /// For the logins from now on; no value takes the setting away.
    void setTitleData(const std::string& key, const std::optional<std::string>& value);

    int balance(const std::string& accountId) const;
    void setBalance(const std::string& accountId, int coins);
    void setBanned(const std::string& accountId, bool isBanned);
    /// Puts `friendId` on the account's list; the other way round is a second call.
    void addFriend(const std::string& accountId, const std::string& friendId);

    std::optional<std::string> userData(const std::string& accountId, std::string_view key) const;
    void setUserData(const std::string& accountId, std::string_view key, std::string_view value);
    std::optional<int> statistic(const std::string& accountId, std::string_view name) const;
    std::string contactEmail(const std::string& accountId) const;

    /// Each oldest first.
    std::vector<LoggedEvent> events(EventChannel channel) const;
    std::vector<Mail> mails() const;
    std::vector<PlayerReport> reports() const;
    /// The uploaded deal records, by their name inside the bucket.
    std::map<std::string, std::string> storedObjects() const;
    /// The devices that the server keeps in memory, to look for their pushes.
    std::size_t devicesWatchedForPushes() const;

private:
    Stores& stores_;
};

}  // namespace vantorra::server
