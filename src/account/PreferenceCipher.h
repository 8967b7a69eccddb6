#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// OpenSSL's own types, so that its headers stay out of this one.
struct evp_cipher_st;
struct evp_cipher_ctx_st;

namespace vantorra {

/// AES-256-CBC under a PBKDF2 key, zero-padded, as Base64. It keeps a player from editing his counters by hand; it
/// is no place for secrets, because every device has the same key.
class PreferenceCipher {
public:
    /// Throws `std::invalid_argument` unless `VIKey` is 16 bytes long.
    PreferenceCipher(std::string_view PasswordHash, std::string_view SaltKey, std::string_view VIKey);
    /// A copy has a context of its own.
    PreferenceCipher(const PreferenceCipher& other);
    PreferenceCipher(PreferenceCipher&&) noexcept = default;
    PreferenceCipher& operator=(PreferenceCipher other) noexcept;

    std::string Encrypt(std::string_view plainText) const;

    /// Nothing when the text is not the Base64 of whole cipher blocks.
    std::optional<std::string> Decrypt(std::string_view encryptedText) const;

private:
    enum class Direction { Decrypt = 0, Encrypt = 1 };

    std::string transform(std::string_view blocks, Direction direction) const;

    struct CipherFree {
        void operator()(evp_cipher_st* cipher) const;
    };
    struct ContextFree {
        void operator()(evp_cipher_ctx_st* context) const;
    };

    std::array<unsigned char, 32> key_{};
    std::string initialVector_;
    /// Looked up once, and the context kept between values: the game stores one after every move.
    std::unique_ptr<evp_cipher_st, CipherFree> cipher_;
    std::unique_ptr<evp_cipher_ctx_st, ContextFree> context_;
};

}  // namespace vantorra
