#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// OpenSSL's own type, so that its headers stay out of this one.
struct evp_cipher_ctx_st;

namespace vantorra {

/// AES-256-CBC under a PBKDF2 key, zero-padded, as Base64. It keeps a player from editing his counters by hand; it
/// is no place for secrets, because every device has the same key.
class PreferenceCipher {
public:
    /// Throws `std::invalid_argument` unless `VIKey` is 16 bytes long.
    PreferenceCipher(std::string_view PasswordHash, std::string_view SaltKey, std::string_view VIKey);
    /// A copy has contexts of its own.
    PreferenceCipher(const PreferenceCipher& other);
    PreferenceCipher(PreferenceCipher&&) noexcept = default;
    PreferenceCipher& operator=(PreferenceCipher other) noexcept;

    std::string Encrypt(std::string_view plainText) const;

    /// Nothing when the text is not the Base64 of whole cipher blocks.
    std::optional<std::string> Decrypt(std::string_view encryptedText) const;

private:
    struct ContextFree {
        void operator()(evp_cipher_ctx_st* context) const;
    };
    using Context = std::unique_ptr<evp_cipher_ctx_st, ContextFree>;

    static Context copyOf(const Context& context);
    std::string transform(std::string_view blocks, const Context& context) const;

    std::string initialVector_;
    /// Each keyed once, so that a value costs no key schedule: the game stores one after every move.
    Context encrypting_;
    Context decrypting_;
};

}  // namespace vantorra
