#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "server/store/Database.h"

namespace vantorra::server {

class Host;

struct SignInUser {
    std::string id;
    std::string email;
    std::string name;
};

/// The server's own users by e-mail address and password. It stands in for both Facebook and Apple; a token is good
/// only for the `provider` that it was given for.
class SignInProvider {
public:
    static constexpr std::chrono::days tokenLifetime{60};

    SignInProvider(Database& database, Host& host, int passwordCost)
        : database_(database), host_(host), passwordCost_(passwordCost) {}

    /// Checks the password of a known address, or registers a new one under `name`. Answers with a new token.
    std::string signIn(std::string_view provider, std::string_view email, std::string_view name,
                       std::string_view password);
    void signOut(std::string_view token);

    std::optional<SignInUser> userOf(std::string_view provider, std::string_view token);
    bool hasUser(std::string_view id);

private:
    std::string authenticate(std::string_view email, std::string_view name, std::string_view password);
    std::string registerUser(std::string_view email, std::string_view name, std::string_view password);

    Database& database_;
    Host& host_;
    int passwordCost_;
};

/// Refuses with "InvalidEmail" what cannot be an address.
void requireEmailAddress(std::string_view text);

}  // namespace vantorra::server
