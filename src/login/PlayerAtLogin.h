#pragma once

#include "login/LoginParts.h"
#include "login/StatisticsSync.h"

namespace vantorra {

/// The steps of a login that take the player's own data from the answer.
class PlayerAtLogin {
public:
    explicit PlayerAtLogin(const LoginParts& parts);

    /// Takes the answer's identity. True when it is another account than the device's last, whose traces are dropped.
    bool takeIdentity(const LoginResult& result);
    void restorePhoto(const LoginResult& result);
    /// Balance, weekly total, counters, and the mark that switches interstitials off.
    void takeStatistics(const LoginResult& result);
    void takeDisplayName(const LoginResult& result);
    void checkDailyPrize(const LoginResult& result);

    /// The backend's time of the login; the device's, should that be unreadable.
    Time loginTime(const LoginResult& result) const;

private:
    void forgetPreviousAccount();
    void SetPlayerDisplayName();
    void CompareTimes(Time lastPrize, Time lastLogin);

    AccountDataScript& account_;
    OwnPhoto& photo_;
    BackendClient& backend_;
    Preferences& preferences_;
    Random& random_;
    const Clock& clock_;
    const Log& log_;
    StatisticsSync sync_;
    Lifetime lifetime_;
};

}  // namespace vantorra
