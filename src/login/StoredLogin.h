#pragma once

#include <string>

#include "account/PlayerProfile.h"

namespace vantorra {

class Credentials;
class Preferences;

/// What the device remembers of the last login. The two tokens live in the credential store only.
class StoredLogin {
public:
    StoredLogin(Preferences& preferences, Credentials& credentials)
        : preferences_(preferences), credentials_(credentials) {}

    LoginType type() const;
    void setType(LoginType type);

    /// Empty when there is none.
    std::string facebookToken() const;
    void setFacebookToken(const std::string& token);
    std::string appleToken() const;
    void setAppleToken(const std::string& token);

    void loadFacebookIdentity(PlayerProfile& profile) const;
    void saveFacebookIdentity(const PlayerProfile& profile);

    /// The next start shows the login buttons.
    void forget();

private:
    Preferences& preferences_;
    Credentials& credentials_;
};

}  // namespace vantorra
