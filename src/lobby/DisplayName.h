#pragma once

#include <string>

namespace vantorra {

struct PlayerProfile;

/// The name that others see: "Ada L." after a Facebook login, otherwise "Misafir_" and the end of the backend id.
std::string displayName(const PlayerProfile& profile);

}  // namespace vantorra
