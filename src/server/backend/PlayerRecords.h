#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/store/Database.h"

namespace vantorra::server {

/// Each player's user data: texts by key, written by his own client.
class PlayerRecords {
public:
    static constexpr int maxKeys = 100;

    explicit PlayerRecords(Database& database) : database_(database) {}

    wire::Value::Object all(const std::string& accountId);
    std::optional<std::string> get(const std::string& accountId, std::string_view key);
    void set(const std::string& accountId, std::string_view key, std::string_view value);

private:
    Database& database_;
};

}  // namespace vantorra::server
