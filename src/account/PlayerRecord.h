#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "account/PlayerProfile.h"
#include "platform/services/Reply.h"

namespace vantorra {

class BackendClient;
class EncryptedPreferences;
class Log;

/// A counter of the profile, and its key in the player record.
struct Counter {
    const char* key;
    int PlayerProfile::*field;
};

/// The counters of which the device keeps the working copy, under the same keys.
inline constexpr std::array<Counter, 4> matchCounters{{{"NUM_PLAYED", &PlayerProfile::NUM_PLAYED},
                                                       {"NUM_WIN", &PlayerProfile::NUM_WIN},
                                                       {"NUM_UNFINISHED", &PlayerProfile::NUM_UNFINISHED},
                                                       {"XP", &PlayerProfile::XP}}};
inline constexpr Counter tournamentsPlayed{"TT_NUM_PLAYED", &PlayerProfile::TT_NUM_PLAYED};
inline constexpr std::array<Counter, 3> tournamentRanks{{{"TT_RANK_1", &PlayerProfile::TT_RANK_1},
                                                         {"TT_RANK_2", &PlayerProfile::TT_RANK_2},
                                                         {"TT_RANK_3", &PlayerProfile::TT_RANK_3}}};
inline constexpr Counter gameErrors{"NUM_GAME_ERROR", &PlayerProfile::NUM_GAME_ERROR};

struct PlayerRecordHooks {
    /// The time of the daily prize is on record, so the wheel may pay.
    std::function<void()> PlayerDataSavedPrize = [] {};
    /// It could not be recorded: the wheel closes, and the player is told to check his connection.
    std::function<void()> OnPlayFabErrorLastPrize = [] {};
};

/// Writes the player's record and statistics to the backend. A write that fails is logged and not repeated.
class PlayerRecord {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    PlayerRecord(PlayerProfile& profile, EncryptedPreferences& device, BackendClient& backend, const Log& log)
        : profile_(profile), device_(device), backend_(backend), log_(log) {}

    /// Stores the match counters on the device, durably, and, during a sync, in the record too.
    void saveMatchCounters();

    /// The balance and the XP, for the leaderboards; only during a sync.
    void StoreStats();
    /// Adds coins won or bought to this week's total, in the profile and on the backend.
    void StoreStatsWeekly(int coin);

    void SaveTournamentPlayerState(int rank, bool increaseNumOfPlayed, bool increaseRank);
    /// One more room error.
    void increaseNumOfError();
    /// Switches interstitials off for good.
    void SaveCanShowAd();
    /// Records the time of the last daily prize; the outcome goes to `hooks`.
    void SaveLastLoginTime(const std::string& date);
    void SavePlayerEMail();

    /// Sets these keys of the record, and leaves the others.
    void write(const Entries& entries, std::function<void()> onSaved = {});

    PlayerRecordHooks hooks;

private:
    void writeStatistics(const std::map<std::string, int, std::less<>>& statistics);

    PlayerProfile& profile_;
    EncryptedPreferences& device_;
    BackendClient& backend_;
    const Log& log_;
    Lifetime lifetime_;
};

}  // namespace vantorra
