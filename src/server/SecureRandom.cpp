/*
 * Fills the bytes from OpenSSL's generator and throws on any result but 1, its sign of success.
 */
#include "server/SecureRandom.h"

#include <stdexcept>

#include <openssl/rand.h>

namespace vantorra::server {

void fillSecureRandom(std::span<std::uint8_t> bytes) {
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("The system gives no secure random numbers");
}

}  // namespace vantorra::server
