/*
 * Stores the match in progress under separate preference keys, so that it outlives the process.
 * The room name decides whether the rest counts: without it, `owedStake` and `game` return nothing
 * and `keepGame` stores nothing. Call `remember` before `oweStake`, which builds its key from the
 * stored name. `forget` removes the name, the owed stake and the game, but leaves the stake and
 * the start time.
 */
#include "account/RememberedRoom.h"

#include <fmt/format.h>

#include "account/EncryptedPreferences.h"
#include "platform/device/Clock.h"
#include "platform/device/Preferences.h"
#include "platform/device/Random.h"

namespace vantorra {
namespace {

constexpr std::string_view roomNameKey = "LastPlayedRoomName";
constexpr std::string_view startTime = "LastPlayedRoomStartTime";
constexpr std::string_view stakeKey = "LastPlayedRoomStake";
constexpr std::string_view gameKey = "LastPlayedRoomGame";
constexpr std::string_view owedStakeKey = "LastPlayedRoomStakeKey";
constexpr std::chrono::minutes rejoinWindow{30};

}  // namespace

std::optional<std::string> RememberedRoom::name() const {
    if (!preferences_.hasKey(roomNameKey)) return std::nullopt;
    return preferences_.getString(roomNameKey);
}

std::optional<int> RememberedRoom::stake() const {
    if (!preferences_.hasKey(stakeKey)) return std::nullopt;
    return preferences_.getInt(stakeKey);
}

void RememberedRoom::remember(std::string_view roomName, int stake) {
    preferences_.setInt(stakeKey, stake);
    preferences_.setString(startTime, formatTime(clock_.now()));
    // Written last, since the name is what marks a room as remembered; its stake and start time
    // are then already in place.
    preferences_.setString(roomNameKey, roomName);
}

std::string RememberedRoom::oweStake() {
    // The clock's count sets apart the stakes of two matches played under one room name.
    const std::string key = fmt::format("stake-{}-{}", name().value_or(""), clock_.now().time_since_epoch().count());
    preferences_.setString(owedStakeKey, key);
    return key;
}

std::optional<std::string> RememberedRoom::owedStake() const {
    if (!name() || !preferences_.hasKey(owedStakeKey)) return std::nullopt;
    return preferences_.getString(owedStakeKey);
}

void RememberedRoom::onStakeAnswered(std::string_view key) {
    // A late answer for an earlier stake carries another key and leaves the current one waiting.
    if (preferences_.getString(owedStakeKey) == key) preferences_.deleteKey(owedStakeKey);
}

void RememberedRoom::pointAtMissingRoom(std::string_view playerId, Random& random) {
    // Player "A1" and 123456 give "A1123456". As a name is still present, the owed stake and the
    // game stay readable.
    preferences_.setString(roomNameKey, std::string(playerId) + std::to_string(random.range(100'000, 999'999)));
}

void RememberedRoom::forget() {
    preferences_.deleteKey(roomNameKey);
    preferences_.deleteKey(owedStakeKey);
    dropGame();
}

void RememberedRoom::keepGame(std::string_view game) {
    // A game of 4097 bytes removes the stored one, so that an outdated state is not resumed.
    if (!name() || game.size() > mostGameLength) return dropGame();
    encrypted_.setString(gameKey, game);
}

void RememberedRoom::dropGame() {
    encrypted_.deleteKey(gameKey);
}

std::optional<std::string> RememberedRoom::game() const {
    // Its Base64 is a third longer; what is longer still is not worth decrypting.
    if (!name() || preferences_.getString(gameKey).size() > 2 * mostGameLength) return std::nullopt;
    auto game = encrypted_.getString(gameKey);
    // The check above is only rough: 8192 characters of Base64 can still hold 6144 bytes.
    if (game && game->size() > mostGameLength) return std::nullopt;
    return game;
}

void RememberedRoom::checkTimeForReconnecting() {
    const auto start = parseTime(preferences_.getString(startTime));
    // A match exactly 30 minutes old is kept, as is one whose start time cannot be parsed.
    if (start && clock_.now() - *start > rejoinWindow) forget();
}

}  // namespace vantorra
