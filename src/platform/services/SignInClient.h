#pragma once

#include <string>

#include "platform/services/ServiceCaller.h"

namespace vantorra {

/// The server's own sign-in provider stands in for both; a token is good only for the one it was given for.
enum class SignInProvider { Facebook, Apple };

struct SignInForm {
    std::string email;
    /// Needed only by an address that signs in for the first time. Its last word is the surname.
    std::string name;
    std::string password;
};

struct GraphUser {
    std::string id;
    std::string firstName;
    std::string lastName;  ///< may be empty
    std::string email;
};

/// The client's end of the sign-in provider and of its Graph. It holds no token itself.
class SignInClient {
public:
    SignInClient(Http& http, const ClientConfig& config);

    /// Registers a new address or checks a known one's password, and answers with the access (or identity) token.
    /// Fails with "InvalidEmail", "PasswordTooShort" or "WrongPassword" (also for a new address without a name)
    /// for what the player typed, and with "TooManyRequests" after too many wrong passwords.
    void signIn(SignInProvider provider, const SignInForm& form, Reply<std::string> reply);

    /// Makes the token worthless.
    void signOut(const std::string& token);

    /// GET "/me?fields=first_name,last_name,email".
    void loadUser(const std::string& accessToken, Reply<GraphUser> reply);

    /// Any public Graph path, such as "/ID/picture?redirect=false"; answers with the raw JSON. The "url" of a picture
    /// record is for `CloudClient::download`, and leads to a PNG.
    void graphGet(const std::string& path, Reply<std::string> reply);

private:
    const ClientConfig& config_;
    ServiceCaller caller_;
};

}  // namespace vantorra
