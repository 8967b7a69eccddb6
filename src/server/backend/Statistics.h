#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/Database.h"

namespace vantorra::server {

struct Standing {
    std::string accountId;
    int value = 0;
};

/// Each player's numbers by name, and the rankings they make: highest first, ties by id, banned players left out.
class Statistics {
public:
    static constexpr int maxPerAccount = 25;

    explicit Statistics(Database& database) : database_(database) {}

    /// The weekly statistic adds `value` up; every other takes it.
    void update(const std::string& accountId, std::string_view name, int value);
    /// Takes the weekly statistic away from everybody, if a Monday has begun (in UTC) since the last call.
    void startWeekOf(std::chrono::system_clock::time_point now);

    wire::Value::Object all(const std::string& accountId);
    std::optional<int> get(const std::string& accountId, std::string_view name);

    std::vector<Standing> top(std::string_view name, int count);
    /// The same among the player and his friends.
    std::vector<Standing> topOfFriends(const std::string& accountId, std::string_view name, int count);
    /// 0 for the first.
    int placeOf(const Standing& standing, std::string_view name);

private:
    Database& database_;
};

}  // namespace vantorra::server
