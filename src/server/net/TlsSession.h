#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "server/net/HandshakeShares.h"
#include "server/net/LinkLimits.h"

using SSL_CTX = struct ssl_ctx_st;
using SSL = struct ssl_st;

namespace vantorra::server {

/// The TLS of one connection, spoken straight over its socket without waiting: no buffers of its own beside the few
/// that the library keeps while a record is on its way, so that an idle connection holds almost nothing.
class TlsSession {
public:
    /// What a step did, or what it waits for.
    enum class Step { Done, WantsRead, WantsWrite, Ended, Failed };

    /// Sets what the server's connections speak: the versions, suites and buffers, and how many of their handshakes
    /// may be under way at once.
    static void configure(SSL_CTX& context, const LinkLimits& limits);

    /// Makes no TLS state yet.
    TlsSession(SSL_CTX& context, int socket);

    /// Takes a place among the handshakes under way, and only then makes the connection's TLS state; none when
    /// `address` (its key), or everybody, has as many under way as may be. The place is to be held until the handshake
    /// is over.
    std::optional<HandshakeShares::Place> begin(const std::string& address);
    /// Fails before `begin` has made the state, as `read` and `write` do.
    Step handshake();
    /// `taken` is what was read into `into`.
    Step read(std::span<char> into, std::size_t& taken);
    /// Takes `bytes` whole or, waiting, none: a write that waits is to be asked again with the same bytes, which may
    /// then be at another address.
    Step write(std::span<const char> bytes);

private:
    struct Free {
        void operator()(SSL* tls) const;
    };

    Step outcome(int result);

    SSL_CTX* context_;
    int socket_;
    std::unique_ptr<SSL, Free> tls_;
};

}  // namespace vantorra::server
