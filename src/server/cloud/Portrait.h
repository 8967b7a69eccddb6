#pragma once

#include <string>
#include <string_view>

namespace vantorra::server {

inline constexpr int portraitSize = 128;

/// A square PNG for a user who has no photo: head and shoulders, in colours that his id picks.
std::string drawPortrait(std::string_view userId);

}  // namespace vantorra::server
