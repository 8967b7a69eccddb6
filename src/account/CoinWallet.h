#pragma once

#include <functional>
#include <string>

namespace vantorra {

class BackendClient;
class Log;
class OfflineCoins;
struct PlayerProfile;

/// The requests that move coins. The balance is the backend's: the client only asks for a change, and is told the
/// result.
class CoinWallet {
public:
    /// `onBalance` hears every balance that the backend answers for the player who is logged in.
    CoinWallet(const PlayerProfile& profile, OfflineCoins& offlineCoins, BackendClient& backend, const Log& log,
               std::function<void(int balance)> onBalance);

    /// Adds or subtracts; a failed add is kept as offline coins.
    void change(int coin);
    /// Adds at most once for `key`.
    void addOnce(int coin, const std::string& key, std::function<void(bool isBooked)> done);
    void refresh();

private:
    int cutToFit(int coin) const;
    void report(const std::string& playerId, int balance) const;

    const PlayerProfile& profile_;
    OfflineCoins& offlineCoins_;
    BackendClient& backend_;
    const Log& log_;
    std::function<void(int balance)> onBalance_;
};

}  // namespace vantorra
