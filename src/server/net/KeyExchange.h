#pragma once

using SSL_CTX = struct ssl_ctx_st;

namespace vantorra::server {

/// Lets the server's connections agree on their keys only over X25519 or, for a client without it, P-256, whatever the
/// host's TLS settings say. The other curves cost a handshake many times as much (P-384 some 3 ms of CPU where X25519
/// takes a tenth of one), so a stranger who offered them could make each of his handshakes that much dearer. A client
/// whose first key share is of another curve is asked for one of these two, and one that knows neither is refused.
/// Throws `std::runtime_error` when the TLS library knows neither.
void takeCheapKeyExchangesOnly(SSL_CTX& context);

}  // namespace vantorra::server
