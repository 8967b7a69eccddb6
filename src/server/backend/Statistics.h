#pragma once

#include <chrono>
#include <cstdint>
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
    /// The number of the week (from Monday, in UTC) that holds `now`.
    static std::int64_t weekOf(std::chrono::system_clock::time_point now);
    /// Takes the weekly statistic away from everybody, if `week` is later than the one running.
    void startWeek(std::int64_t week);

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
