#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/store/Database.h"
#include "server/store/Timestamp.h"

namespace vantorra::server {

/// The session tickets. They are stored, so that a restart logs nobody out, and mirrored in memory, so that the rooms
/// can check one while the disk is busy.
class Sessions {
public:
    static constexpr std::chrono::days lifetime{7};
    /// A login beyond this ends the account's oldest session.
    static constexpr int maxPerAccount = 20;

    Sessions(Database& database, Host& host);

    /// Answers with the new ticket; only its hash is kept.
    std::string open(const std::string& accountId);

    /// May be called from any thread.
    std::optional<std::string> accountOf(std::string_view ticket) const;

private:
    struct Session {
        std::string accountId;
        Timestamp expires = 0;
    };

    Database& database_;
    Host& host_;
    mutable std::mutex mutex_;  ///< guards the map alone, and is never held over disk work
    std::unordered_map<std::string, Session> byTicketHash_;
};

}  // namespace vantorra::server
