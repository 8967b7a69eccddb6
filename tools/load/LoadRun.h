#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "wire/Value.h"

namespace vantorra::load {

struct LoadOptions {
    std::string serverUrl;
    std::string caFile;
    int rooms = 100;
    /// Moves a room a second; 0 for as fast as they echo.
    double rate = 1;
    double seconds = 10;
    /// The players only sign in, and stay in the lobby.
    bool isInLobby = false;
    /// Playing the clients is more work than serving them, so it takes several threads to fill the server's one.
    int threads = 3;
};

struct LoadResult {
    int connections = 0;  ///< in their rooms at the end
    std::int64_t moves = 0;
    std::int64_t lost = 0;  ///< sent, but not received by all four
    std::vector<std::chrono::steady_clock::duration> echoes;
    std::string fault;  ///< one of the things that went wrong
};

/// Seats the rooms, then plays for the given time. Throws `std::runtime_error` when it cannot log in.
LoadResult runLoad(const LoadOptions& options);

/// The figures that the tool prints.
wire::Value summarise(LoadResult result, double seconds);

}  // namespace vantorra::load
