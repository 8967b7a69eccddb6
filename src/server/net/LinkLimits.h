#pragma once

#include <cstddef>

namespace vantorra::server {

/// What one WebSocket may cost the server and the other players.
struct LinkLimits {
    /// Beyond this a link is read no further until the second is over.
    std::size_t incomingBytesPerSecond = 128 * 1024;
    /// A client with more than this waiting for it has stopped reading, and is dropped.
    std::size_t maxUnsentBytes = 1024 * 1024;
};

}  // namespace vantorra::server
