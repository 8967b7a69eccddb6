#include "account/OfflineCoins.h"

#include "account/EncryptedPreferences.h"
#include "account/Numbers.h"

namespace vantorra {
namespace {

constexpr std::string_view pref_playfab_ID_key = "TEVU";
constexpr std::string_view pref_coin_key = "MIZO";

/// The main entry has one owner. What an earlier owner is still owed waits here, so that sharing a device costs
/// nobody his coins.
std::string parkedKey(const std::string& playerId) {
    return std::string(pref_coin_key) + "_" + playerId;
}

}  // namespace

int OfflineCoins::owedTo(const std::string& playerId) const {
    const auto coins = holdsMainEntry(playerId) ? store_.getInt(pref_coin_key) : store_.getInt(parkedKey(playerId));
    return std::max(coins.value_or(0), 0);
}

void OfflineCoins::add(const std::string& playerId, int coins) {
    const int owed = saturatingAdd(owedTo(playerId), coins);
    if (const auto owner = store_.getString(pref_playfab_ID_key); owner && *owner != playerId) {
        store_.setInt(parkedKey(*owner), owedTo(*owner));
        store_.deleteKey(pref_playfab_ID_key);
    }
    store_.setInt(pref_coin_key, owed);
    store_.setString(pref_playfab_ID_key, playerId);
    store_.deleteKey(parkedKey(playerId));
}

void OfflineCoins::clear(const std::string& playerId) {
    store_.deleteKey(parkedKey(playerId));
    if (!holdsMainEntry(playerId)) return;
    store_.deleteKey(pref_playfab_ID_key);
    store_.deleteKey(pref_coin_key);
}

bool OfflineCoins::holdsMainEntry(const std::string& playerId) const {
    return store_.getString(pref_playfab_ID_key) == playerId;
}

}  // namespace vantorra
