#pragma once

#include <span>

#include "server/Call.h"

namespace vantorra::server {

/// The calls under "/backend".
std::span<const Route> backendRoutes();

}  // namespace vantorra::server
