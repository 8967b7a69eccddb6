#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vantorra::server {

/// The record protection of the TLS 1.3 suites that the server speaks.
enum class TlsSuite : std::uint8_t { Aes128Gcm, Aes256Gcm, ChaCha20Poly1305 };

/// The suite of the library's cipher id; none for any other.
std::optional<TlsSuite> tlsSuiteOf(std::uint32_t cipherId);

/// One direction's traffic keys of a TLS 1.3 connection: its secret, the key and nonce base made from it, and the
/// number of the next record. Every record has a number of its own, so that no nonce is ever used twice with a key.
class TlsKeys {
public:
    static constexpr std::size_t maxSecretBytes = 48;
    static constexpr std::size_t nonceBytes = 12;
    static constexpr std::size_t tagBytes = 16;

    /// None when `secret` is not as long as the suite's hash, or the keys cannot be made.
    static std::optional<TlsKeys> make(TlsSuite suite, std::span<const unsigned char> secret);
    TlsKeys(const TlsKeys&) = delete;
    TlsKeys(TlsKeys&& other) noexcept;
    TlsKeys& operator=(TlsKeys&&) = delete;
    /// Wipes the secret and the keys.
    ~TlsKeys();

    TlsSuite suite() const { return suite_; }
    std::span<const unsigned char> key() const;
    /// The next record's nonce; the record's number is then taken.
    std::array<unsigned char, nonceBytes> takeNonce();
    std::uint64_t records() const { return sequence_; }
    /// The next generation of keys, as a key update asks; false when it cannot be made.
    bool update();

private:
    explicit TlsKeys(TlsSuite suite) : suite_(suite) {}
    bool derive();

    TlsSuite suite_;
    std::array<unsigned char, maxSecretBytes> secret_{};
    std::array<unsigned char, 32> key_{};
    std::array<unsigned char, nonceBytes> base_{};
    std::uint64_t sequence_ = 0;
};

}  // namespace vantorra::server
