#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace vantorra::server {

class Host;

/// Seconds since 1970 in UTC: a moment as the database holds it.
using Timestamp = std::int64_t;

/// The host's time, `later` from now.
Timestamp timestamp(const Host& host, std::chrono::seconds later = {});

/// "2026-03-01T18:04:05Z".
std::string formatTimestamp(Timestamp time);

}  // namespace vantorra::server
