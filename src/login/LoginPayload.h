#pragma once

#include "account/PlayerProfile.h"
#include "login/LoginHooks.h"
#include "login/LoginParts.h"
#include "login/PlayerAtLogin.h"
#include "login/PushRegistration.h"

namespace vantorra {

/// Applies the combined answer of a login. The order is fixed, because later steps read what earlier ones have set.
class LoginPayload {
public:
    LoginPayload(const LoginParts& parts, PushRegistration& push, const LoginHooks& hooks);

    /// First. When an update is required, the login ends here.
    VersionGate checkVersion(const LoginResult& result);
    /// Settings and player data; afterwards the player counts as logged in.
    void load(const LoginResult& result, LoginType type);
    /// Last, when the lobby has been told.
    void finish(const LoginResult& result);

private:
    TitleDataReader settingsOf(const LoginResult& result) const;

    const LoginParts& parts_;
    AccountDataScript& account_;
    PushRegistration& push_;
    const LoginHooks& hooks_;
    PlayerAtLogin player_;
};

}  // namespace vantorra
