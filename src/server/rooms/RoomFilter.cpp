/*
 * Parses a filter text into a list of comparisons and applies it in two ways. matches gives the
 * exact answer for one room, while bounds reduces the list to a range for one key, which may be
 * wider than the filter but does not shut out a number that would pass.
 */
#include "server/rooms/RoomFilter.h"

#include <algorithm>
#include <charconv>

namespace vantorra::server {
namespace {

/// Bounds the work that one request can ask for.
constexpr std::size_t maxComparisons = 20;

void skipBlanks(std::string_view& text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
}

// Leaves the text untouched if the word is not there, so callers can try one word after another.
// Blanks after the word go too, so the next piece starts at the front.
bool take(std::string_view& text, std::string_view word) {
    if (!text.starts_with(word)) return false;
    text.remove_prefix(word.size());
    skipBlanks(text);
    return true;
}

}  // namespace

std::optional<RoomFilter> RoomFilter::parse(std::string_view text) {
    RoomFilter filter;
    skipBlanks(text);
    if (text.empty()) return filter;
    do {
        auto comparison = takeComparison(text);
        // The limit is tested before the push: a twenty-first comparison makes the whole text
        // invalid instead of being dropped.
        if (!comparison || filter.comparisons_.size() == maxComparisons) return std::nullopt;
        filter.comparisons_.push_back(std::move(*comparison));
    } while (take(text, "AND "));
    // Anything left over, such as an AND with nothing after it or a second word, refuses the whole
    // text.
    if (!text.empty()) return std::nullopt;
    return filter;
}

std::optional<RoomFilter::Comparison> RoomFilter::takeComparison(std::string_view& text) {
    if (text.size() < 2 || text[0] != 'C' || text[1] < '0' || text[1] > '9') return std::nullopt;
    Comparison comparison{.key = std::string(text.substr(0, 2))};
    take(text, comparison.key);

    // Turns a sign into three flags: "<=" passes less and equal, "=" equal alone, and "<>" less
    // and greater.
    const auto takeSign = [&](std::string_view sign) {
        if (!take(text, sign)) return false;
        const bool isUnequal = sign == "!=" || sign == "<>";
        comparison.passesLess = isUnequal || sign.starts_with('<');
        comparison.passesGreater = isUnequal || sign.starts_with('>');
        comparison.passesEqual = !isUnequal && sign.ends_with('=');
        return true;
    };
    // With "<" tried before "<=", the "=" would stay in the text and the number after it would not
    // parse.
    constexpr std::string_view signsLongestFirst[] = {"<=", ">=", "!=", "<>", "=", "<", ">"};
    // none_of stops at the first sign that is taken, so at most one is consumed and the flags are
    // its own.
    if (std::ranges::none_of(signsLongestFirst, takeSign)) return std::nullopt;

    // A number beyond 64 bits is an error here, and so is a leading plus sign.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), comparison.bound);
    if (error != std::errc{}) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    skipBlanks(text);
    return comparison;
}

bool RoomFilter::matches(const wire::Properties& properties) const {
    return std::ranges::all_of(comparisons_, [&](const Comparison& comparison) {
        const auto property = properties.find(comparison.key);
        const auto number = property == properties.end() ? std::nullopt : property->second.asInt64();
        if (!number) return false;
        if (*number == comparison.bound) return comparison.passesEqual;
        return *number < comparison.bound ? comparison.passesLess : comparison.passesGreater;
    });
}

RoomFilter::Bounds RoomFilter::bounds(std::string_view key) const {
    Bounds bounds;
    for (const Comparison& comparison : comparisons_) {
        if (comparison.key != key) continue;
        bounds.mayBeMissing = false;
        // Unequal cuts a hole in the range, which low and high cannot express, so it is left to
        // matches.
        if (comparison.passesLess && comparison.passesGreater) continue;
        // A strict bound past the end of the numbers lets none pass.
        const std::int64_t bound = comparison.bound;
        if (!comparison.passesGreater) {
            // A low above the high stands for an empty range.
            if (!comparison.passesEqual && bound == std::numeric_limits<std::int64_t>::min()) return {0, -1, false};
            // "< 500" gives a high of 499 and "<= 500" one of 500. An "=" runs through both
            // branches, so "= 3" leaves 3 to 3.
            bounds.high = std::min(bounds.high, comparison.passesEqual ? bound : bound - 1);
        }
        if (!comparison.passesLess) {
            if (!comparison.passesEqual && bound == std::numeric_limits<std::int64_t>::max()) return {0, -1, false};
            bounds.low = std::max(bounds.low, comparison.passesEqual ? bound : bound + 1);
        }
    }
    return bounds;
}

}  // namespace vantorra::server
