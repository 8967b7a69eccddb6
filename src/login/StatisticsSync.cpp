#include "login/StatisticsSync.h"

#include "account/AccountDataScript.h"
#include "account/Numbers.h"
#include "account/OwnPhoto.h"
#include "platform/device/Log.h"

namespace vantorra {
namespace {

/// Of the preference and of the record's entry alike.
constexpr auto syncTime = "LAST_PLAYFAB_VARIABLES_UPDATE_TIME";

/// An unreadable counter leaves those after it unread.
constexpr std::array recordedCounters{matchCounters[0],   tournamentsPlayed,  tournamentRanks[0],
                                      tournamentRanks[1], tournamentRanks[2], matchCounters[1],
                                      matchCounters[2],   matchCounters[3],   gameErrors};

}  // namespace

StatisticsSync::StatisticsSync(AccountDataScript& account, const OwnPhoto& photo, const Clock& clock, const Log& log)
    : account_(account), photo_(photo), clock_(clock), log_(log) {
    storedSyncTime();
}

void StatisticsSync::dropDeviceCopy() {
    for (const Counter& counter : matchCounters) account_.encrypted.deleteKey(counter.key);
}

void StatisticsSync::apply(const std::optional<TextMap>& record, Time lastLogin) {
    if (record) readCounters(*record);
    CheckForPrefs();
    if (!record) return;

    const std::string onDevice = storedSyncTime();
    const auto onRecord = record->find(syncTime);
    account_.profile.canUpdatePlayfabVariables =
        CanUpdatePlayfabVariables(onRecord == record->end() ? onDevice : onRecord->second, lastLogin);
    if (!account_.profile.canUpdatePlayfabVariables) return;
    account_.record.StoreStats();
    OverridePlayfabVariables(onDevice, lastLogin);
}

void StatisticsSync::readCounters(const TextMap& record) {
    for (const auto& [key, field] : recordedCounters) {
        const auto entry = record.find(key);
        if (entry == record.end()) continue;
        const auto value = parseInt(entry->second);
        if (!value) return;
        account_.profile.*field = *value;
    }
}

/// The device's value wins; where it has none, or a damaged one, it takes the record's.
void StatisticsSync::CheckForPrefs() {
    for (const auto& [key, field] : matchCounters) {
        if (const auto stored = account_.encrypted.getInt(key))
            account_.profile.*field = *stored;
        else
            account_.encrypted.setInt(key, account_.profile.*field);
    }
}

/// A device that has none, or a damaged one, starts counting now.
std::string StatisticsSync::storedSyncTime() {
    if (const auto stored = account_.encrypted.getString(syncTime); stored && parseTime(*stored)) return *stored;
    std::string now = formatTime(clock_.now());
    account_.encrypted.setString(syncTime, now);
    return now;
}

bool StatisticsSync::CanUpdatePlayfabVariables(const std::string& lastSync, Time lastLogin) const {
    const auto since = parseTime(lastSync);
    if (!since) return account_.profile.canUpdatePlayfabVariables;
    const auto hourDifferenceFromLocal = std::chrono::duration_cast<std::chrono::hours>(clock_.now() - lastLogin);
    return lastLogin - (*since - hourDifferenceFromLocal) >=
           std::chrono::hours(account_.remote.PLAYFAB_UPDATE_IN_HOURS);
}

/// The record gets the time of the previous sync, and the device that of this one.
void StatisticsSync::OverridePlayfabVariables(const std::string& previousSync, Time lastLogin) {
    log_.info("OverridePlayfabVariables.");
    PlayerRecord::Entries entries{{syncTime, previousSync},
                                  {OwnPhoto::recordKey, std::to_string(static_cast<int>(photo_.state()))}};
    for (const auto& [key, field] : matchCounters) entries[key] = std::to_string(account_.profile.*field);
    account_.encrypted.setString(syncTime, formatTime(lastLogin));
    account_.record.write(entries, [&log = log_, &profile = account_.profile] {
        log.info("Playfab variables overrided");
        profile.canUpdatePlayfabVariables = false;
    });
}

}  // namespace vantorra
