/*
 * Closes the contest week: a stored week number decides whether a new week has begun, and if so
 * the leaders are paid and the statistic is cleared.
 */
#include "server/backend/WeeklyContest.h"

#include <array>
#include <charconv>
#include <chrono>

#include "server/Host.h"
#include "server/Stores.h"
#include "wire/Backend.h"
#include "wire/Json.h"

namespace vantorra::server {
namespace {

constexpr int prizePlaces = 10;

std::int64_t weekOf(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // 5 January 1970 was a Monday, so weeks turn at Monday 00:00 UTC: Sunday the 11th is in week
    // 0, Monday the 12th in week 1.
    constexpr sys_days firstMonday = 1970y / January / 5;
    return floor<weeks>(time - firstMonday).count();
}

/// The coins of a prize text such as "10.000.000"; none for a text that is not a number.
int coinsOf(std::string text) {
    std::erase_if(text, [](char c) { return c == '.' || c == ',' || c == ' '; });
    int coins = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), coins);
    // The whole text must be a number that fits an `int`: "5 coins", an empty text and an overflow
    // all give 0, as does a negative number.
    return error == std::errc() && end == text.data() + text.size() ? std::max(coins, 0) : 0;
}

void payPrizes(Stores& stores) {
    const auto setting = stores.titleData.find("WEEKLY_LEADERBOARD_PRIZE");
    if (setting == stores.titleData.end()) return;
    const wire::Value prizes = wire::parseJson(setting->second).value_or(nullptr);

    constexpr std::array<std::string_view, 4> prizeKeys{"rank1", "rank2", "rank3", "rank4_10"};
    std::size_t place = 0;
    for (const Standing& winner : stores.statistics.top(wire::statistic::weekly, prizePlaces)) {
        // Places 0 to 2 have their own keys; 3 to 9 share the last.
        const std::string_view key = prizeKeys[std::min(place++, prizeKeys.size() - 1)];
        if (winner.value > 0) stores.wallets.add(winner.accountId, coinsOf(prizes[key].text()));
    }
}

}  // namespace

void closeFinishedWeek(Stores& stores) {
    // Changes a row only for a later week, so a repeated call in the same week pays nothing. After
    // several idle weeks the number jumps ahead and prizes are paid once.
    if (!stores.database.execute("UPDATE running_week SET number = ?1 WHERE number < ?1", {weekOf(stores.host.now())}))
        return;
    // Must come before the reset, which clears the standings that it reads.
    payPrizes(stores);
    stores.statistics.reset(wire::statistic::weekly);
}

}  // namespace vantorra::server
