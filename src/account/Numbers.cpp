/*
 * Parses numbers strictly and independently of the locale.
 */
#include "account/Numbers.h"

#include <charconv>
#include <cmath>

namespace vantorra {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Parsing stops at the first character that does not fit, so "12a" ends early and is refused.
    // Empty text gives an error.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    const auto number = parse<float>(text);
    // std::from_chars also accepts "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace vantorra
