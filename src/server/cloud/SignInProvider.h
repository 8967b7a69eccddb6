#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "server/store/Database.h"
#include "server/store/Secrets.h"

namespace vantorra::server {

class Host;

struct SignInUser {
    std::string id;
    std::string email;
    std::string name;
};

/// One sign-in, from its first look at the disk to its last. Between them the password is hashed, away from the disk.
struct PasswordCheck {
    std::string provider;
    std::string email;
    std::string password;
    /// For a new address: the user's name, and his hash with a new salt.
    std::string newName;
    /// Empty for a new address, and for one that cannot sign in.
    std::string userId;
    PasswordHash stored;
    /// What the password hashes to; empty until it has been hashed.
    std::string attempt;

    bool isNewUser() const { return userId.empty() && !newName.empty(); }
};

/// The server's own users by e-mail address and password. It stands in for both Facebook and Apple; a token is good
/// only for the `provider` that it was given for.
///
/// An address that is not known, and comes without a name, is refused exactly as a wrong password is, after as long a
/// hash, and a password too short for any user is refused at once whether its address is known or not: a stranger
/// cannot tell which addresses have users.
class SignInProvider {
public:
    static constexpr std::chrono::days tokenLifetime{60};

    SignInProvider(Database& database, Host& host, int passwordCost)
        : database_(database), host_(host), passwordCost_(passwordCost) {}

    /// Refuses what cannot be a sign-in, and finds what the password is to be checked against.
    PasswordCheck prepare(std::string_view provider, std::string_view email, std::string_view name,
                          std::string_view password);
    /// With the password hashed: registers a new address, or checks the password of a known one. Answers with a new
    /// token.
    std::string finish(const PasswordCheck& check);
    void signOut(std::string_view token);

    std::optional<SignInUser> userOf(std::string_view provider, std::string_view token);
    bool hasUser(std::string_view id);

private:
    Database& database_;
    Host& host_;
    int passwordCost_;
};

/// Refuses with "InvalidEmail" what cannot be an address.
void requireEmailAddress(std::string_view text);

}  // namespace vantorra::server
