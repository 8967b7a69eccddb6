#include "server/net/KeyExchange.h"

#include <stdexcept>

#include <openssl/ssl.h>

namespace vantorra::server {

void takeCheapKeyExchangesOnly(SSL_CTX& context) {
    // In the server's order of preference, which it follows when it asks for another key share.
    if (SSL_CTX_set1_groups_list(&context, "X25519:P-256") != 1)
        throw std::runtime_error("the TLS library offers neither X25519 nor P-256");
}

}  // namespace vantorra::server
