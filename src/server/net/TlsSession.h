#pragma once

#include <cstddef>
#include <memory>
#include <span>

using SSL_CTX = struct ssl_ctx_st;
using SSL = struct ssl_st;

namespace vantorra::server {

/// The TLS of one connection, spoken straight over its socket without waiting: no buffers of its own beside the few
/// that the library keeps while a record is on its way, so that an idle connection holds almost nothing.
class TlsSession {
public:
    /// What a step did, or what it waits for.
    enum class Step { Done, WantsRead, WantsWrite, Ended, Failed };

    /// Sets what the server's connections speak: the versions, suites and buffers.
    static void configure(SSL_CTX& context);

    TlsSession(SSL_CTX& context, int socket);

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

    std::unique_ptr<SSL, Free> tls_;
};

}  // namespace vantorra::server
