#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "platform/services/Reply.h"

namespace vantorra {

class BackendClient;
class Clock;
class Log;
class OfflineCoins;
class Preferences;
struct CoinAdd;
struct PlayerProfile;

/// The requests that move coins. The balance is the backend's: the client asks for a change, and is told the result.
/// Each request goes only once what the device has noted so far is on its disk: what a coin change pays for, or
/// where its player is to come back to, outlives a crash that comes after it.
class CoinWallet {
public:
    /// `onBalance` hears every balance that the backend answers for the current account.
    CoinWallet(const PlayerProfile& profile, OfflineCoins& offlineCoins, const Preferences& device,
               BackendClient& backend, const Clock& clock, const Log& log, std::function<void(int balance)> onBalance);

    /// Adds or subtracts; an add that fails, or is never answered, is kept as offline coins.
    void change(int coin);
    /// An add that is on the device's list from now on, and is sent later, by `addOrOwe`.
    CoinAdd promise(int coins, std::string key);
    void addOrOwe(CoinAdd add);
    /// Subtracts at most once for `key`, however often it is sent, in this run or a later one. `onAnswered` hears
    /// that the backend has answered, either way. A key whose answer is awaited is not sent again meanwhile. One that
    /// the backend did not book, short of refusing it for the balance, is owed, and goes again with the next coin
    /// request, or with `sendOwedStakes`.
    void subtractOnce(int coins, const std::string& key, std::function<void()> onAnswered);
    /// Sends the player's owed stakes again, under their keys.
    void sendOwedStakes();
    /// Adds at most once for `key`, and leaves a failure to the caller.
    void addOnce(int coin, const std::string& key, std::function<void(bool isBooked)> done);
    /// Sends the player's offline coins again; what fails again stays owed.
    void payOfflineCoins();
    void refresh();
    /// What has been asked to be taken off the balance, and not booked yet: what awaits its answer, and the stakes
    /// that are owed.
    std::int64_t beingSubtracted() const;

private:
    void subtract(int coins, const std::string& key, std::function<void()> onAnswered);
    std::string makeKey();
    int cutToFit(int coin) const;
    std::function<void(int)> balanceHandler() const;

    const PlayerProfile& profile_;
    OfflineCoins& offlineCoins_;
    const Preferences& device_;
    BackendClient& backend_;
    const Clock& clock_;
    const Log& log_;
    std::function<void(int balance)> onBalance_;
    int keysMade_ = 0;
    std::int64_t beingSubtracted_ = 0;
    std::set<std::string> subtractionsAwaited_;
    Lifetime lifetime_;
};

}  // namespace vantorra
