/*
 * Carries the profile's counters and balances to the device and the backend. Record entries are
 * text and go through `write`; statistics are numbers and go through `writeStatistics`. Counters
 * are sent as their new totals, whereas the weekly coins are sent as an increment. Match counters
 * and the balance reach the backend only during a sync; the other writes do not wait for one.
 */
#include "account/PlayerRecord.h"

#include "account/BackendErrors.h"
#include "account/EncryptedPreferences.h"
#include "account/Numbers.h"
#include "platform/services/BackendClient.h"

namespace vantorra {
namespace {

/// Raises the counter by one, and enters its new value for writing.
void count(PlayerProfile& profile, const Counter& counter, PlayerRecord::Entries& entries) {
    int& value = profile.*counter.field;
    value = saturatingAdd(value, 1);
    entries[counter.key] = std::to_string(value);
}

}  // namespace

void PlayerRecord::saveMatchCounters() {
    // The device's copy wins at the next login, so it must never fall behind the record.
    Entries entries;
    for (const auto& [key, field] : matchCounters) {
        device_.setInt(key, profile_.*field);
        entries[key] = std::to_string(profile_.*field);
    }
    // Flushed before the upload: if the game dies in between, the device is ahead of the record,
    // not behind it.
    device_.flush();
    if (profile_.canUpdatePlayfabVariables) write(entries);
}

void PlayerRecord::StoreStats() {
    if (!profile_.canUpdatePlayfabVariables) return;
    writeStatistics({{"BC_COIN", profile_.BC_COIN}, {"XP", profile_.XP}});
}

void PlayerRecord::StoreStatsWeekly(int coin) {
    profile_.BC_WEEKLY = saturatingAdd(profile_.BC_WEEKLY, coin);
    // With 500 in the profile and 200 won, the profile now holds 700 and the backend is sent 200;
    // sending 700 would count the first 500 twice.
    writeStatistics({{"BC_WEEKLY", coin}});  // the backend adds it to the week's total
}

void PlayerRecord::SaveTournamentPlayerState(int rank, bool increaseNumOfPlayed, bool increaseRank) {
    Entries entries;
    if (increaseNumOfPlayed) count(profile_, tournamentsPlayed, entries);
    // Ranks 1 to 3 use indexes 0 to 2. Rank 4 raises no rank counter, but the tournament can still
    // count as played.
    if (increaseRank && rank >= 1 && rank <= std::ssize(tournamentRanks))
        count(profile_, tournamentRanks[static_cast<std::size_t>(rank - 1)], entries);
    if (!entries.empty()) write(entries);
}

void PlayerRecord::increaseNumOfError() {
    Entries entries;
    count(profile_, gameErrors, entries);
    write(entries);
    // The same total goes out twice, as text in the record above and as a number in the
    // statistics.
    writeStatistics({{gameErrors.key, profile_.NUM_GAME_ERROR}});
}

void PlayerRecord::SaveCanShowAd() {
    if (!profile_.CAN_SHOW_AD) return;
    profile_.CAN_SHOW_AD = false;
    write({{"CAN_SHOW_AD", "0"}});
}

void PlayerRecord::SaveLastLoginTime(const std::string& date) {
    profile_.LAST_PRIZE_TIME = date;
    // Not sent through `write`, which gives its caller no word of a failure: here the wheel has to
    // hear of both outcomes.
    backend_.updateUserData({{"LAST_PRIZE_TIME", date}},
                            {lifetime_, [this] { hooks.PlayerDataSavedPrize(); },
                             [this](const ServiceError&) { hooks.OnPlayFabErrorLastPrize(); }});
}

void PlayerRecord::SavePlayerEMail() {
    backend_.updateContactEmail(profile_.EMAIL_ADDRESS, {});
}

void PlayerRecord::write(const Entries& entries, std::function<void()> onSaved) {
    backend_.updateUserData(entries, {lifetime_, std::move(onSaved), OnPlayFabError(log_)});
}

void PlayerRecord::writeStatistics(const std::map<std::string, int, std::less<>>& statistics) {
    backend_.updateStatistics(statistics, {lifetime_, {}, OnPlayFabError(log_)});
}

}  // namespace vantorra
