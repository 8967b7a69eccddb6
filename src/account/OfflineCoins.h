#pragma once

#include <string>
#include <vector>

namespace vantorra {

class EncryptedPreferences;

/// One request to add coins. The backend books a key once, however often it is sent.
struct CoinAdd {
    std::string key;
    int coins = 0;
};

/// Coins that a player has earned but that the backend has not confirmed, kept on the device until his next login.
///
/// "TEVU" and "MIZO" hold the last such player and the sum owed to him. Beside them each player has a list of his adds
/// with their keys, so that one whose answer alone was lost is not paid twice, and a shared device costs nobody coins.
class OfflineCoins {
public:
    explicit OfflineCoins(EncryptedPreferences& store) : store_(store) {}

    /// What "MIZO" holds beyond the player's list comes last, with an empty key.
    std::vector<CoinAdd> addsOwedTo(const std::string& playerId) const;
    int owedTo(const std::string& playerId) const;

    void add(const std::string& playerId, const CoinAdd& failed);
    void clear(const std::string& playerId);

private:
    bool ownsSum(const std::string& playerId) const;

    EncryptedPreferences& store_;
};

}  // namespace vantorra
