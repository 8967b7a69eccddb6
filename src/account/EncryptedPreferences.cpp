/*
 * Encrypts values on their way into the preferences and decrypts them on the way out, while the
 * keys stay as they are. Numbers are stored as decimal text, so they take the same path and the
 * same checks as strings.
 */
#include "account/EncryptedPreferences.h"

#include <algorithm>

#include "account/Numbers.h"
#include "platform/device/Preferences.h"

namespace vantorra {
namespace {

/// Only ASCII is stored; a block that was tampered with decrypts to noise.
bool isPrintableAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

}  // namespace

std::optional<std::string> EncryptedPreferences::getString(std::string_view key) const {
    auto text = cipher_.Decrypt(preferences_.getString(key));
    // An empty text counts as absent too, so a caller cannot tell a stored empty string from a
    // missing one.
    if (!text || text->empty() || !isPrintableAscii(*text)) return std::nullopt;
    return text;
}

std::optional<int> EncryptedPreferences::getInt(std::string_view key) const {
    // An absent value becomes empty text, which parseInt turns into no number.
    return parseInt(getString(key).value_or(""));
}

void EncryptedPreferences::setString(std::string_view key, std::string_view text) {
    preferences_.setString(key, cipher_.Encrypt(text));
}

void EncryptedPreferences::setInt(std::string_view key, int number) {
    setString(key, std::to_string(number));
}

void EncryptedPreferences::deleteKey(std::string_view key) {
    preferences_.deleteKey(key);
}

void EncryptedPreferences::flush() const {
    preferences_.flush();
}

}  // namespace vantorra
