#pragma once

#include <optional>
#include <string>

#include "account/OfflineCoins.h"

namespace vantorra {

class EncryptedPreferences;

/// A spin whose record has gone to the backend and has not been confirmed. The game may end, or the answer be lost,
/// after the backend has kept the record, and then the day's prize is spent: the player's next login finds the record
/// and pays it. A record that never arrived leaves the prize due, and pays nothing.
class UnconfirmedSpin {
public:
    explicit UnconfirmedSpin(EncryptedPreferences& store) : store_(store) {}

    /// The prize of a spin whose record holds `recordTime` as the time of the last prize.
    static CoinAdd prizeOf(const std::string& recordTime, int coins);

    void remember(const std::string& playerId, const std::string& recordTime, int coins);
    void forget(const std::string& playerId);
    /// The player's prize, if his record holds the time of his spin. Either way his spin is forgotten.
    std::optional<CoinAdd> takeIfRecorded(const std::string& playerId, const std::string& lastPrizeTime);

private:
    EncryptedPreferences& store_;
};

}  // namespace vantorra
