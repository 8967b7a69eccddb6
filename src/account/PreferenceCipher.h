#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vantorra {

/// AES-256-CBC under a PBKDF2 key, zero-padded, as Base64. It keeps a player from editing his counters by hand; it
/// is no place for secrets, because every device has the same key.
class PreferenceCipher {
public:
    /// Throws `std::invalid_argument` unless `VIKey` is 16 bytes long.
    PreferenceCipher(std::string_view PasswordHash, std::string_view SaltKey, std::string_view VIKey);

    std::string Encrypt(std::string_view plainText) const;

    /// Nothing when the text is not the Base64 of whole cipher blocks.
    std::optional<std::string> Decrypt(std::string_view encryptedText) const;

private:
    enum class Direction { Decrypt = 0, Encrypt = 1 };

    std::string transform(std::string_view blocks, Direction direction) const;

    std::array<unsigned char, 32> key_{};
    std::string initialVector_;
};

}  // namespace vantorra
