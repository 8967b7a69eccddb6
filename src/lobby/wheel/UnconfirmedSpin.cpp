/*
 * Keeps a player's last wheel prize in the preferences until its fate is known: `remember` stores
 * it, `forget` drops it, and `takeIfRecorded` turns it into a `CoinAdd` if the given time shows
 * that this spin was recorded.
 */
#include "lobby/wheel/UnconfirmedSpin.h"

#include "account/EncryptedPreferences.h"
#include "platform/device/Clock.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

/// Each player's spin apart, for a device that several share.
std::string spinKey(const std::string& playerId) {
    return "UnconfirmedWheelSpin_" + playerId;
}

bool isSameTime(const std::string& one, const std::string& other) {
    const auto oneTime = parseTime(one);
    // Compares moments, so two spellings of one time match; if `one` cannot be parsed, the plain
    // texts must be equal.
    return oneTime ? oneTime == parseTime(other) : one == other;
}

}  // namespace

CoinAdd UnconfirmedSpin::prizeOf(const std::string& recordTime, int coins) {
    // One key for both ways of paying it, so that it is booked once.
    return {"wheel-" + recordTime, coins};
}

void UnconfirmedSpin::remember(const std::string& playerId, const std::string& recordTime, int coins) {
    store_.setString(spinKey(playerId), wire::toJson(wire::Value::Array{recordTime, coins}));
}

void UnconfirmedSpin::forget(const std::string& playerId) {
    store_.deleteKey(spinKey(playerId));
}

std::optional<CoinAdd> UnconfirmedSpin::takeIfRecorded(const std::string& playerId, const std::string& lastPrizeTime) {
    const auto text = store_.getString(spinKey(playerId));
    if (!text) return std::nullopt;
    // Dropped before the checks, so a stored spin is judged once, whatever the outcome.
    forget(playerId);
    const wire::Value spin = wire::parseJson(*text).value_or(nullptr);
    const std::string& recordTime = spin[0].text();
    // Coins that are no integer count as 0 and pay nothing.
    const int coins = spin[1].asInt().value_or(0);
    if (coins <= 0 || !isSameTime(recordTime, lastPrizeTime)) return std::nullopt;
    return prizeOf(recordTime, coins);
}

}  // namespace vantorra
