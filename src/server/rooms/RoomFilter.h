#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wire/Rooms.h"

namespace vantorra::server {

/// Comparisons of the room properties C0 to C9 with whole numbers, joined by AND: "C0 <= 500 AND C1 = 3".
class RoomFilter {
public:
    /// Empty for any other text. A blank text is the filter that lets every room pass.
    static std::optional<RoomFilter> parse(std::string_view text);

    bool isBlank() const { return comparisons_.empty(); }
    /// A comparison with a property that is missing, or is no whole number, fails.
    bool matches(const wire::Properties& properties) const;

    /// The whole numbers, from `low` to `high`, that property `key` may hold to pass, as far as the filter pins them
    /// down: all of them when it says nothing of the key, or only that it is unequal to a number. Whether a missing
    /// property may pass too.
    struct Bounds {
        std::int64_t low = std::numeric_limits<std::int64_t>::min();
        std::int64_t high = std::numeric_limits<std::int64_t>::max();
        bool mayBeMissing = true;
    };
    Bounds bounds(std::string_view key) const;

private:
    struct Comparison {
        std::string key;
        bool passesLess;
        bool passesEqual;
        bool passesGreater;
        std::int64_t bound;
    };

    static std::optional<Comparison> takeComparison(std::string_view& text);

    std::vector<Comparison> comparisons_;
};

}  // namespace vantorra::server
