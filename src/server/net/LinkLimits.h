#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace vantorra::server {

/// What one WebSocket may cost the server and the other players.
struct LinkLimits {
    /// Beyond this in a second a link is read no further until the second is over; control frames may cost twice this
    /// in a second, and past it the link is dropped.
    std::size_t incomingBytesPerSecond = 128 * 1024;
    /// A client with more than this waiting for it has stopped reading, and is dropped.
    std::size_t maxUnsentBytes = 1024 * 1024;
    /// What the read budget is counted by: the steady clock, or one that a test moves on.
    std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
};

}  // namespace vantorra::server
