#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/store/Database.h"

namespace vantorra::server {

struct Friend {
    std::string accountId;
    std::string tag;
};

/// Each player's own list of friends. Being on a list puts nobody on one's own.
///
/// The blocks are mirrored in memory, so that chat can keep a blocked player's messages from the one who blocked him
/// while the disk is busy.
class Friends {
public:
    static constexpr int maxPerAccount = 500;

    explicit Friends(Database& database) : database_(database) { reloadBlocks(); }

    /// One who is on the list already keeps his tag.
    void add(const std::string& accountId, const std::string& friendId);
    void setTag(const std::string& accountId, const std::string& friendId, std::string_view tag);
    void requireFriend(const std::string& accountId, const std::string& friendId);
    std::vector<Friend> of(const std::string& accountId);

    /// Whether `accountId` has tagged `senderId` as blocked. May be called from any thread.
    bool hasBlocked(std::string_view accountId, std::string_view senderId) const;
    /// Reads the blocks again from the database.
    void reloadBlocks();

private:
    /// Who blocked whom.
    using Blocks = std::set<std::pair<std::string, std::string>>;

    Database& database_;
    mutable std::mutex mutex_;  ///< guards the set alone, and is never held over disk work
    Blocks blocks_;
};

}  // namespace vantorra::server
