/*
 * Makes random tokens and salts, and turns secrets into the upper-case hexadecimal digests that
 * are stored in their place. Random secrets get a fast SHA-256 or HMAC, passwords the slow scrypt.
 * For a password, `salted` makes cost and salt, `digestOf` computes a digest from them, and
 * `matches` compares two digests. Failures of OpenSSL throw, so no half-made digest is returned.
 */
#include "server/store/Secrets.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include "server/Host.h"

namespace vantorra::server {
namespace {

constexpr std::size_t tokenBytes = 32;
constexpr std::size_t saltBytes = 16;

using Digest = std::array<std::uint8_t, SHA256_DIGEST_LENGTH>;

// Two digits for each byte, high half first: 175 gives 175 / 16 = 10 and 175 % 16 = 15, hence
// "AF". Stored digests are compared as text, so a change of case here would make them all fail to
// match.
std::string toHex(std::span<const std::uint8_t> bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * bytes.size());
    for (const std::uint8_t byte : bytes) text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

// Scrypt needs about 128 * blockSize * 2^cost bytes: 512 MiB at cost 19, within `maxMemory`, while
// cost 20 would go beyond it. The range is tested first, so that the shift never sees a negative
// or too large count.
std::string scrypt(std::string_view password, std::string_view salt, int cost) {
    constexpr int maxCost = 19;
    constexpr std::uint64_t blockSize = 8;
    constexpr std::uint64_t lanes = 1;
    constexpr std::uint64_t maxMemory = std::uint64_t{1} << 30;
    Digest digest{};
    if (cost < 1 || cost > maxCost ||
        !EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                        salt.size(), std::uint64_t{1} << cost, blockSize, lanes, maxMemory, digest.data(),
                        digest.size()))
        throw std::runtime_error("cannot hash a password");
    return toHex(digest);
}

/// Looked up once, for every request hashes a secret or two, and finding the algorithm by its name costs more than
/// hashing a short text with it. It is never changed, and so is shared by every thread.
const EVP_MD* sha256() {
    // A failed fetch leaves null here for the life of the process, which is why both callers test
    // for it.
    static const std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> algorithm(EVP_MD_fetch(nullptr, "SHA256", nullptr),
                                                                           EVP_MD_free);
    return algorithm.get();
}

}  // namespace

std::string randomHex(Host& host, std::size_t bytes) {
    std::vector<std::uint8_t> random(bytes);
    host.fillRandom(random);
    return toHex(random);
}

std::string newToken(Host& host) {
    return randomHex(host, tokenBytes);
}

// The purpose goes in front of the secret, so "a" with "XY" hashes "a:XY" and "b" with "XY" hashes
// "b:XY", giving unrelated digests.
std::string hashSecret(std::string_view purpose, std::string_view secret) {
    const std::string text = std::string(purpose).append(":").append(secret);
    Digest digest{};
    const EVP_MD* algorithm = sha256();
    if (!algorithm || !EVP_Digest(text.data(), text.size(), digest.data(), nullptr, algorithm, nullptr))
        throw std::runtime_error("cannot hash a secret");
    return toHex(digest);
}

std::string keyedHash(std::string_view key, std::string_view text) {
    Digest digest{};
    const EVP_MD* algorithm = sha256();
    if (!algorithm || !HMAC(algorithm, key.data(), static_cast<int>(key.size()),
                            reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data(), nullptr))
        throw std::runtime_error("cannot hash a secret");
    return toHex(digest);
}

// The salt is kept as 32 hexadecimal digits, and scrypt is fed those digits, not the 16 bytes
// behind them.
PasswordHash PasswordHash::salted(int cost, Host& host) {
    return {cost, randomHex(host, saltBytes), {}};
}

std::string PasswordHash::digestOf(std::string_view password) const {
    return scrypt(password, salt, cost);
}

// `attempt` is a digest from `digestOf`, not the password itself. An empty stored digest matches
// nothing, not even an empty attempt. The sizes must agree before `CRYPTO_memcmp` reads that many
// bytes of both; its time does not tell where they differ.
bool PasswordHash::matches(std::string_view attempt) const {
    return !digest.empty() && attempt.size() == digest.size() &&
           CRYPTO_memcmp(attempt.data(), digest.data(), digest.size()) == 0;
}

}  // namespace vantorra::server
