#pragma once

#include <set>
#include <string>
#include <vector>

namespace vantorra {

class EncryptedPreferences;

/// One request to add coins, or a stake to subtract. The backend books a key once, however often it is sent.
struct CoinAdd {
    std::string key;
    int coins = 0;
};

/// Coins that a player has earned but that the backend has not confirmed, kept on the device until his next login.
///
/// "TEVU" and "MIZO" hold the last player whose add failed and the sum owed to him. Beside them each player has a list
/// of his adds with their keys, so that one whose answer alone was lost is not paid twice, and a shared device costs
/// nobody coins. An add is listed before it is sent: the game may be closed before it hears of the failure.
class OfflineCoins {
public:
    explicit OfflineCoins(EncryptedPreferences& store) : store_(store) {}

    /// Without those whose answer is still awaited. What "MIZO" holds beyond the list comes last, with an empty key.
    std::vector<CoinAdd> addsOwedTo(const std::string& playerId) const;
    int owedTo(const std::string& playerId) const;

    void onSent(const std::string& playerId, const CoinAdd& add);
    void onBooked(const std::string& playerId, const CoinAdd& add);
    void onFailed(const std::string& playerId, const CoinAdd& add);
    /// The adds that the player is owed, for sending again; "TEVU" and "MIZO" go if they are his.
    std::vector<CoinAdd> takeOwed(const std::string& playerId);

    /// The stakes that the player owes: each is listed before it is sent, and stays until the backend has booked it or
    /// refused it for good. A match whose stake was refused for a while is not played for free.
    std::vector<CoinAdd> stakesOwedBy(const std::string& playerId) const;
    void oweStake(const std::string& playerId, const CoinAdd& stake);
    void onStakeSettled(const std::string& playerId, const std::string& key);

private:
    std::vector<CoinAdd> readList(const std::string& storeKey) const;
    void writeList(const std::string& storeKey, const std::vector<CoinAdd>& adds);
    bool ownsSum(const std::string& playerId) const;

    EncryptedPreferences& store_;
    std::set<std::string> awaitedKeys_;
};

}  // namespace vantorra
