/*
 * Turns a size written as text into a width and a height, and throws unless both numbers lie
 * within fixed bounds.
 */
#include "app/ScreenSize.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "account/Numbers.h"

namespace vantorra {

Vec2 parseScreenSize(std::string_view text) {
    constexpr int smallest = 200;
    constexpr int largest = 8192;

    const std::size_t cross = text.find('x');
    // A part that is no number counts as 0, and so does the height when there is no 'x'. Thus
    // "750" gives 750 and 0, which is below the smallest size and throws.
    const int width = parseInt(text.substr(0, cross)).value_or(0);
    const int height = cross == std::string_view::npos ? 0 : parseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < smallest || std::max(width, height) > largest) {
        throw std::invalid_argument(
            fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, not \"{}\"", smallest, largest, text));
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace vantorra
