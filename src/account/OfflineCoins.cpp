#include "account/OfflineCoins.h"

#include "account/EncryptedPreferences.h"
#include "account/Numbers.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

constexpr std::string_view pref_playfab_ID_key = "TEVU";
constexpr std::string_view pref_coin_key = "MIZO";

std::string listKey(const std::string& playerId) {
    return std::string(pref_coin_key) + "_" + playerId;
}

int sum(const std::vector<CoinAdd>& adds) {
    int coins = 0;
    for (const CoinAdd& add : adds) coins = saturatingAdd(coins, add.coins);
    return coins;
}

}  // namespace

std::vector<CoinAdd> OfflineCoins::addsOwedTo(const std::string& playerId) const {
    std::vector<CoinAdd> adds;
    const auto list = wire::parseJson(store_.getString(listKey(playerId)).value_or("[]")).value_or(nullptr);
    for (const wire::Value& entry : list.items())
        if (const auto coins = entry[1].asInt(); coins > 0) adds.push_back({entry[0].text(), *coins});

    const int total = ownsSum(playerId) ? store_.getInt(pref_coin_key).value_or(0) : 0;
    if (const int listed = sum(adds); total > listed) adds.push_back({"", total - listed});
    return adds;
}

int OfflineCoins::owedTo(const std::string& playerId) const {
    return sum(addsOwedTo(playerId));
}

void OfflineCoins::add(const std::string& playerId, const CoinAdd& failed) {
    std::vector<CoinAdd> adds = addsOwedTo(playerId);
    adds.push_back(failed);
    wire::Value list;
    for (const auto& [key, coins] : adds) list.push(wire::Value::Array{key, coins});

    // In this order, a kill between two writes leaves nobody the owner of another's sum.
    store_.setString(listKey(playerId), wire::toJson(list));
    store_.deleteKey(pref_coin_key);
    store_.setString(pref_playfab_ID_key, playerId);
    store_.setInt(pref_coin_key, sum(adds));
}

void OfflineCoins::clear(const std::string& playerId) {
    if (ownsSum(playerId)) {
        store_.deleteKey(pref_coin_key);
        store_.deleteKey(pref_playfab_ID_key);
    }
    store_.deleteKey(listKey(playerId));
}

bool OfflineCoins::ownsSum(const std::string& playerId) const {
    return store_.getString(pref_playfab_ID_key) == playerId;
}

}  // namespace vantorra
