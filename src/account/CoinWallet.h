#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/services/Reply.h"

namespace vantorra {

class BackendClient;
class Clock;
class Log;
class OfflineCoins;
struct CoinAdd;
struct PlayerProfile;

/// The requests that move coins. The balance is the backend's: the client asks for a change, and is told the result.
class CoinWallet {
public:
    /// `onBalance` hears every balance that the backend answers for the current account.
    CoinWallet(const PlayerProfile& profile, OfflineCoins& offlineCoins, BackendClient& backend, const Clock& clock,
               const Log& log, std::function<void(int balance)> onBalance);

    /// Adds or subtracts; an add that fails, or is never answered, is kept as offline coins.
    void change(int coin);
    /// An add that is on the device's list from now on, and is sent later, by `addOrOwe`.
    CoinAdd promise(int coins, std::string key);
    void addOrOwe(CoinAdd add);
    /// Adds at most once for `key`, and leaves a failure to the caller.
    void addOnce(int coin, const std::string& key, std::function<void(bool isBooked)> done);
    /// Sends the player's offline coins again; what fails again stays owed.
    void payOfflineCoins();
    void refresh();
    /// What has been asked to be taken off the balance, and not answered yet.
    std::int64_t beingSubtracted() const { return beingSubtracted_; }

private:
    void subtract(int coins);
    std::string makeKey();
    int cutToFit(int coin) const;
    std::function<void(int)> balanceHandler() const;

    const PlayerProfile& profile_;
    OfflineCoins& offlineCoins_;
    BackendClient& backend_;
    const Clock& clock_;
    const Log& log_;
    std::function<void(int balance)> onBalance_;
    int keysMade_ = 0;
    std::int64_t beingSubtracted_ = 0;
    Lifetime lifetime_;
};

}  // namespace vantorra
