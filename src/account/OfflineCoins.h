#pragma once

#include <string>

namespace vantorra {

class EncryptedPreferences;

/// Coins that a player has earned but that the backend failed to book, kept on the device until his next login.
class OfflineCoins {
public:
    explicit OfflineCoins(EncryptedPreferences& store) : store_(store) {}

    int owedTo(const std::string& playerId) const;
    void add(const std::string& playerId, int coins);
    void clear(const std::string& playerId);

private:
    bool holdsMainEntry(const std::string& playerId) const;

    EncryptedPreferences& store_;
};

}  // namespace vantorra
