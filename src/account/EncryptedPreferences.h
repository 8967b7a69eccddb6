#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/PreferenceCipher.h"

namespace vantorra {

class Preferences;

/// The preferences that are stored encrypted. A damaged value reads as absent.
class EncryptedPreferences {
public:
    EncryptedPreferences(Preferences& preferences, PreferenceCipher cipher)
        : preferences_(preferences), cipher_(std::move(cipher)) {}

    std::optional<std::string> getString(std::string_view key) const;
    std::optional<int> getInt(std::string_view key) const;

    void setString(std::string_view key, std::string_view text);
    void setInt(std::string_view key, int number);
    void deleteKey(std::string_view key);
    /// See `Preferences::flush`.
    void flush() const;

private:
    Preferences& preferences_;
    PreferenceCipher cipher_;
};

}  // namespace vantorra
