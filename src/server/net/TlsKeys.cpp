/*
 * Turns a TLS 1.3 traffic secret into the key and nonce base for one direction of a connection,
 * and steps them to the next generation. The suite fixes the hash and the sizes, and every
 * derivation runs through one labelled expansion of the current secret. Making keys stores the
 * secret and derives from it; an update first replaces the secret, then derives again. Nonces come
 * from the base and a running record number that changes with each one taken, so calls must follow
 * the order of the records.
 */
#include "server/net/TlsKeys.h"

#include <memory>
#include <string_view>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/tls1.h>

namespace vantorra::server {
namespace {

// `secretBytes` is the output length of `digest`, since a traffic secret is one hash long.
struct SuiteSizes {
    const char* digest;
    std::size_t secretBytes;
    std::size_t keyBytes;
};

SuiteSizes sizesOf(TlsSuite suite) {
    switch (suite) {
        case TlsSuite::Aes128Gcm: return {"SHA256", 32, 16};
        case TlsSuite::Aes256Gcm: return {"SHA384", 48, 32};
        case TlsSuite::ChaCha20Poly1305: return {"SHA256", 32, 32};
    }
    return {"SHA256", 32, 16};
}

/// The library's key schedule of TLS 1.3 (HKDF-Expand-Label with an empty context), fetched once for the process.
EVP_KDF* expandLabel() {
    static EVP_KDF* const kdf = EVP_KDF_fetch(nullptr, OSSL_KDF_NAME_TLS1_3_KDF, nullptr);
    return kdf;
}

bool expand(TlsSuite suite, std::span<const unsigned char> secret, std::string_view label,
            std::span<unsigned char> into) {
    if (!expandLabel()) return false;
    const std::unique_ptr<EVP_KDF_CTX, decltype(&EVP_KDF_CTX_free)> context(EVP_KDF_CTX_new(expandLabel()),
                                                                            EVP_KDF_CTX_free);
    if (!context) return false;
    // The traffic secret is already a pseudorandom key, so the extract step is left out.
    int mode = EVP_KDF_HKDF_MODE_EXPAND_ONLY;
    static constexpr std::string_view prefix = "tls13 ";
    static std::array<unsigned char, 1> noContext{};
    // The parameters hold addresses, not copies, so all they point at must live until the
    // derivation below. A size of 0 for the digest makes the library measure the string itself.
    const OSSL_PARAM parameters[] = {
        OSSL_PARAM_construct_int(OSSL_KDF_PARAM_MODE, &mode),
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, const_cast<char*>(sizesOf(suite).digest), 0),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, const_cast<unsigned char*>(secret.data()), secret.size()),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PREFIX, const_cast<char*>(prefix.data()), prefix.size()),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_LABEL, const_cast<char*>(label.data()), label.size()),
        // The context is empty, but the library takes no empty string without an address.
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_DATA, noContext.data(), 0),
        OSSL_PARAM_construct_end(),
    };
    return EVP_KDF_derive(context.get(), into.data(), into.size(), parameters) == 1;
}

}  // namespace

std::optional<TlsSuite> tlsSuiteOf(std::uint32_t cipherId) {
    switch (cipherId) {
        case TLS1_3_CK_AES_128_GCM_SHA256: return TlsSuite::Aes128Gcm;
        case TLS1_3_CK_AES_256_GCM_SHA384: return TlsSuite::Aes256Gcm;
        case TLS1_3_CK_CHACHA20_POLY1305_SHA256: return TlsSuite::ChaCha20Poly1305;
        default: return std::nullopt;
    }
}

std::optional<TlsKeys> TlsKeys::make(TlsSuite suite, std::span<const unsigned char> secret) {
    // Also keeps the copy below within `secret_`, as no suite's secret is over 48 bytes.
    if (secret.size() != sizesOf(suite).secretBytes) return std::nullopt;
    TlsKeys keys(suite);
    std::copy(secret.begin(), secret.end(), keys.secret_.begin());
    if (!keys.derive()) return std::nullopt;
    return keys;
}

TlsKeys::TlsKeys(TlsKeys&& other) noexcept
    : suite_(other.suite_), secret_(other.secret_), key_(other.key_), base_(other.base_), sequence_(other.sequence_) {
    // Moving an array copies it, so the source would otherwise keep a second copy of the secret
    // and key.
    OPENSSL_cleanse(other.secret_.data(), other.secret_.size());
    OPENSSL_cleanse(other.key_.data(), other.key_.size());
}

TlsKeys::~TlsKeys() {
    OPENSSL_cleanse(secret_.data(), secret_.size());
    OPENSSL_cleanse(key_.data(), key_.size());
    OPENSSL_cleanse(base_.data(), base_.size());
}

std::span<const unsigned char> TlsKeys::key() const {
    // A view into this object: `update` rewrites the bytes beneath it. AES-128 uses the first 16
    // of the 32.
    return std::span(key_).first(sizesOf(suite_).keyBytes);
}

std::array<unsigned char, TlsKeys::nonceBytes> TlsKeys::takeNonce() {
    // The record's number, big-endian in the nonce's last eight bytes, over the base.
    std::array<unsigned char, nonceBytes> nonce = base_;
    const std::uint64_t number = sequence_++;
    // For record 258 (0x0102), 0x02 goes over byte 11 and 0x01 over byte 10; the first four bytes
    // stay the base's.
    for (std::size_t i = 0; i < sizeof(number); ++i)
        nonce[nonceBytes - 1 - i] ^= static_cast<unsigned char>(number >> (8 * i));
    return nonce;
}

bool TlsKeys::update() {
    const std::size_t size = sizesOf(suite_).secretBytes;
    std::array<unsigned char, maxSecretBytes> next{};
    // A failure here leaves the current generation untouched, while one in `derive` comes after
    // the secret has moved on.
    if (!expand(suite_, std::span(secret_).first(size), "traffic upd", std::span(next).first(size))) return false;
    secret_ = next;
    OPENSSL_cleanse(next.data(), next.size());
    // Numbering restarts with each generation, as both peers count from zero under a new key.
    sequence_ = 0;
    return derive();
}

bool TlsKeys::derive() {
    const SuiteSizes sizes = sizesOf(suite_);
    const auto secret = std::span<const unsigned char>(secret_).first(sizes.secretBytes);
    return expand(suite_, secret, "key", std::span(key_).first(sizes.keyBytes)) && expand(suite_, secret, "iv", base_);
}

}  // namespace vantorra::server
