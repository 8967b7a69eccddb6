#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "server/net/HandshakeShares.h"
#include "server/net/LinkLimits.h"
#include "server/net/TlsKeys.h"
#include "server/net/TlsRecords.h"
#include "server/net/TlsStep.h"

using SSL_CTX = struct ssl_ctx_st;
using SSL = struct ssl_st;

namespace vantorra::server {

/// The TLS of one connection, spoken straight over its socket without waiting. The library makes the handshake; a
/// TLS 1.3 connection's records are then ours (`TlsRecords`), under the traffic secrets that the handshake gave, and
/// the library's connection is let go of, so that an idle connection holds its keys alone. Over TLS 1.2 the library
/// keeps the connection, with no buffers of its own beside those of a record on its way.
class TlsSession {
public:
    using Step = TlsStep;

    /// Sets what the server's connections speak: the versions, suites and buffers, and how many of their handshakes
    /// may be under way at once. It sends no session tickets: those would be records of the library's after the
    /// handshake, and the game's clients resume no session.
    static void configure(SSL_CTX& context, const LinkLimits& limits);

    /// Makes no TLS state yet. `keyRecords` is how many records are sealed under one generation of keys.
    TlsSession(SSL_CTX& context, int socket, std::uint64_t keyRecords = TlsRecords::recordsPerKey);

    /// Takes a place among the handshakes under way, and only then makes the connection's TLS state; none when
    /// `address` (its key), or everybody, has as many under way as may be. The place is to be held until the handshake
    /// is over.
    std::optional<HandshakeShares::Place> begin(const std::string& address);
    /// Fails before `begin` has made the state, as `read` and `write` do.
    Step handshake();
    /// Whether the library still holds the connection: until the handshake is over, and after it over TLS 1.2.
    bool holdsLibraryState() const { return tls_ != nullptr; }
    /// What this connection's own records hold of bytes on their way.
    std::size_t heldBytes() const { return records_ ? records_->heldBytes() : 0; }
    /// `taken` is what was read into `into`.
    Step read(std::span<char> into, std::size_t& taken);
    /// Takes `bytes` whole or, waiting, none: a write that waits is to be asked again with the same bytes, which may
    /// then be at another address.
    Step write(std::span<const char> bytes);

    /// The traffic secrets of a handshake under way, as the library tells them.
    struct Secrets {
        std::array<unsigned char, TlsKeys::maxSecretBytes> client{};
        std::array<unsigned char, TlsKeys::maxSecretBytes> server{};
        std::size_t clientBytes = 0;
        std::size_t serverBytes = 0;
        ~Secrets();
    };

private:
    struct Free {
        void operator()(SSL* tls) const;
    };

    Step outcome(int result);
    /// Once a TLS 1.3 handshake is over, takes its records from the library.
    void takeRecords();

    SSL_CTX* context_;
    int socket_;
    std::uint64_t keyRecords_;
    std::unique_ptr<SSL, Free> tls_;
    std::unique_ptr<Secrets> secrets_;
    std::unique_ptr<TlsRecords> records_;
};

}  // namespace vantorra::server
