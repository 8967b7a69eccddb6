#pragma once

#include <span>

#include "server/Call.h"

namespace vantorra::server {

/// The calls of the small services: analytics, attribution, storage, pushes, house ad, support, sign-in and its Graph.
std::span<const Route> cloudRoutes();

}  // namespace vantorra::server
