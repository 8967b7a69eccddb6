#include "platform/device/Clock.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace vantorra {
namespace {

using namespace std::chrono;

/// '0' stands for any digit.
constexpr std::string_view timePattern = "0000-00-00T00:00:00";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int number(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

/// What follows the seconds: "Z", or a fraction and "Z".
std::optional<milliseconds> parseEnding(std::string_view ending) {
    if (ending == "Z") return 0ms;
    if (ending.size() < 3 || !ending.starts_with('.') || !ending.ends_with('Z')) return std::nullopt;
    std::string digits(ending.substr(1, ending.size() - 2));
    if (!std::ranges::all_of(digits, isDigit)) return std::nullopt;
    digits.resize(3, '0');
    return milliseconds(number(digits));
}

}  // namespace

std::string formatTime(Time time) {
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<seconds>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<Time> parseTime(std::string_view text) {
    const auto fits = [](char wanted, char found) { return wanted == '0' ? isDigit(found) : wanted == found; };
    if (!std::ranges::equal(timePattern, text.substr(0, timePattern.size()), fits)) return std::nullopt;

    const auto field = [text](std::size_t at, std::size_t length = 2) { return number(text.substr(at, length)); };
    const year_month_day date = year(field(0, 4)) / field(5) / field(8);
    const hours hour(field(11));
    const minutes minute(field(14));
    const seconds second(field(17));
    const auto fraction = parseEnding(text.substr(timePattern.size()));
    if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s || !fraction) return std::nullopt;
    return sys_days(date) + hour + minute + second + *fraction;
}

}  // namespace vantorra
