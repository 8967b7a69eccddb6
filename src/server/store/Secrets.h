#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantorra::server {

class Host;

/// That many random bytes, as upper-case hexadecimal digits.
std::string randomHex(Host& host, std::size_t bytes);

/// A session ticket or an access token.
std::string newToken(Host& host);

/// What is stored in place of a secret too random to guess. Hashes for different purposes cannot be matched up.
std::string hashSecret(std::string_view purpose, std::string_view secret);

/// What is stored in place of a text that could be guessed, such as an address: without `key`, trying every text does
/// not find it.
std::string keyedHash(std::string_view key, std::string_view text);

/// A password as it is stored: salted scrypt, with 2^cost rounds.
struct PasswordHash {
    int cost = 0;
    std::string salt;
    std::string digest;

    /// With a new salt, and no digest yet.
    static PasswordHash salted(int cost, Host& host);

    /// Slow on purpose: `cost` decides how slow.
    std::string digestOf(std::string_view password) const;
    bool matches(std::string_view attempt) const;
};

}  // namespace vantorra::server
