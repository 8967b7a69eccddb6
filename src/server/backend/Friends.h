#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/store/Database.h"

namespace vantorra::server {

struct Friend {
    std::string accountId;
    std::string tag;
};

/// Each player's own list of friends. Being on a list puts nobody on one's own.
class Friends {
public:
    static constexpr int maxPerAccount = 500;

    explicit Friends(Database& database) : database_(database) {}

    /// One who is on the list already keeps his tag.
    void add(const std::string& accountId, const std::string& friendId);
    void setTag(const std::string& accountId, const std::string& friendId, std::string_view tag);
    void requireFriend(const std::string& accountId, const std::string& friendId);
    std::vector<Friend> of(const std::string& accountId);

private:
    Database& database_;
};

}  // namespace vantorra::server
