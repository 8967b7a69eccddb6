#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace vantorra::server {

/// What one connection, and one address, may cost the server and the other players.
struct LinkLimits {
    /// Beyond this in a second a link is read no further until the second is over; control frames may cost twice this
    /// in a second, and past it the link is dropped.
    std::size_t incomingBytesPerSecond = 128 * 1024;
    /// A client with more than this waiting for it has stopped reading, and is dropped.
    std::size_t maxUnsentBytes = 1024 * 1024;
    /// What the read budget is counted by: the steady clock, or one that a test moves on.
    std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
    /// A link with more than this of its messages waiting for the core is read no further until the core has served
    /// them all, so that no link's flood stands in the way of the others' moves.
    std::size_t maxWaitingBytes = 16 * 1024;

    /// Connections of any kind that one address may hold open: far more than the players of one house.
    std::size_t connectionsPerAddress = 512;
    /// Once so many connections are open, an address that already holds `crowdedConnectionsPerAddress` is refused
    /// more, so that the descriptors left over still let in a health check and new players. 0: the descriptor limit
    /// less a reserve.
    std::size_t crowdedAt = 0;
    std::size_t crowdedConnectionsPerAddress = 16;
    /// Once so many connections are open, a new one takes the place of the oldest that is not a signed-in link, and is
    /// refused if there is none, so that the server never runs out of descriptors. 0: the descriptor limit less what
    /// the program needs of its own.
    std::size_t fullAt = 0;

    /// Request bodies that one address, and everybody, may have on their way in at once. A body of at most
    /// `smallBodyBytes` counts only toward its address's, so that a sign-in or a coin call gets through a flood
    /// of large ones.
    std::size_t bodyBytesPerAddress = 2 * 1024 * 1024;
    std::size_t bodyBytesInAll = 64 * 1024 * 1024;
    std::size_t smallBodyBytes = 16 * 1024;

    /// A TLS handshake has this long to finish. One address may have `handshakesPerAddress` under way at once and
    /// everybody `handshakesInAll`; past either a new connection is closed before any TLS is made for it. A handshake
    /// that stalls holds some 43 KB until its deadline, so strangers hold no more than about 45 MB of them at once,
    /// while a household's players, each with a handshake or two, are never turned away.
    std::chrono::milliseconds handshakeLimit{5000};
    std::size_t handshakesPerAddress = 16;
    std::size_t handshakesInAll = 1024;
};

}  // namespace vantorra::server
