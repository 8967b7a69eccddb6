#pragma once

#include <optional>
#include <string>

#include "platform/device/Clock.h"
#include "platform/services/BackendClient.h"

namespace vantorra {

class AccountDataScript;
class Log;
class OwnPhoto;

/// The device holds the working copy of the match counters. A login merges it with the player record, and every few
/// hours writes it back.
class StatisticsSync {
public:
    StatisticsSync(AccountDataScript& account, const OwnPhoto& photo, const Clock& clock, const Log& log);

    /// The copy belongs to another account.
    void dropDeviceCopy();

    /// Fills the profile's counters from the record and the device, and starts a sync if one is due.
    void apply(const std::optional<TextMap>& record, Time lastLogin);

private:
    void readCounters(const TextMap& record);
    void CheckForPrefs();
    std::string storedSyncTime();
    bool CanUpdatePlayfabVariables(const std::string& lastSync, Time lastLogin) const;
    void OverridePlayfabVariables(const std::string& previousSync, Time lastLogin);

    AccountDataScript& account_;
    const OwnPhoto& photo_;
    const Clock& clock_;
    const Log& log_;
};

}  // namespace vantorra
