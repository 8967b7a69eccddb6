#pragma once

#include <string_view>

#include "platform/engine/Geometry.h"

namespace vantorra {

/// Reads a size in pixels, such as "750x1334". Throws `std::invalid_argument` for any other text or an absurd size.
Vec2 parseScreenSize(std::string_view text);

}  // namespace vantorra
