/*
 * Remembers on the device which coins are owed to a player and which stakes he owes. Adds are
 * listed per player under their keys from sending until booking, and a failed one also goes into a
 * single sum. What the sum holds beyond the listed adds is owed without a key. Adds awaiting an
 * answer are tracked in memory only, so after a restart the unanswered ones count as owed.
 */
#include "account/OfflineCoins.h"

#include <algorithm>

#include "account/EncryptedPreferences.h"
#include "account/Numbers.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

// The sum under the coin key is shared by the whole device, and the id stored here says whose it
// is. The lists have the player's id in their own keys.
constexpr std::string_view pref_playfab_ID_key = "TEVU";
constexpr std::string_view pref_coin_key = "MIZO";

std::string listKey(const std::string& playerId) {
    return std::string(pref_coin_key) + "_" + playerId;
}

std::string stakeListKey(const std::string& playerId) {
    return "OWED_STAKES_" + playerId;
}

void drop(std::vector<CoinAdd>& adds, const std::string& key) {
    std::erase_if(adds, [&](const CoinAdd& listed) { return listed.key == key; });
}

int sum(const std::vector<CoinAdd>& adds) {
    int coins = 0;
    for (const CoinAdd& add : adds) coins = saturatingAdd(coins, add.coins);
    return coins;
}

}  // namespace

std::vector<CoinAdd> OfflineCoins::addsOwedTo(const std::string& playerId) const {
    std::vector<CoinAdd> adds = readList(listKey(playerId));
    // An add whose answer is still awaited may yet be booked, so it is not owed for now.
    std::erase_if(adds, [this](const CoinAdd& add) { return awaitedKeys_.contains(add.key); });

    const int total = ownsSum(playerId) ? store_.getInt(pref_coin_key).value_or(0) : 0;
    // With a sum of 700 and listed adds of 500, the remaining 200 are returned without a key. A
    // sum no larger than the list adds nothing, as the list covers it.
    if (const int listed = sum(adds); total > listed) adds.push_back({"", total - listed});
    return adds;
}

int OfflineCoins::owedTo(const std::string& playerId) const {
    return sum(addsOwedTo(playerId));
}

void OfflineCoins::onSent(const std::string& playerId, const CoinAdd& add) {
    awaitedKeys_.insert(add.key);
    std::vector<CoinAdd> adds = readList(listKey(playerId));
    // A promised or repeated add is on the list already and must not count twice.
    if (std::ranges::count(adds, add.key, &CoinAdd::key) == 0) adds.push_back(add);
    writeList(listKey(playerId), adds);
}

void OfflineCoins::onBooked(const std::string& playerId, const CoinAdd& add) {
    awaitedKeys_.erase(add.key);
    std::vector<CoinAdd> adds = readList(listKey(playerId));
    drop(adds, add.key);
    writeList(listKey(playerId), adds);
}

void OfflineCoins::onFailed(const std::string& playerId, const CoinAdd& add) {
    // Worked out while the key is still awaited, so that owedTo leaves this add out. With 200 owed
    // and 500 failing the sum is 700; if the key were released first, the listed 500 would count
    // twice and give 1200.
    const int total = saturatingAdd(owedTo(playerId), add.coins);
    awaitedKeys_.erase(add.key);

    // In this order, a kill between two writes leaves nobody the owner of another's sum.
    store_.deleteKey(pref_coin_key);
    store_.setString(pref_playfab_ID_key, playerId);
    store_.setInt(pref_coin_key, total);
}

std::vector<CoinAdd> OfflineCoins::takeOwed(const std::string& playerId) {
    std::vector<CoinAdd> adds = addsOwedTo(playerId);
    // Only the sum is cleared. Listed adds stay until onBooked removes them, so they survive
    // another failure.
    if (ownsSum(playerId)) {
        store_.deleteKey(pref_coin_key);
        store_.deleteKey(pref_playfab_ID_key);
    }
    return adds;
}

std::vector<CoinAdd> OfflineCoins::stakesOwedBy(const std::string& playerId) const {
    return readList(stakeListKey(playerId));
}

void OfflineCoins::oweStake(const std::string& playerId, const CoinAdd& stake) {
    std::vector<CoinAdd> stakes = stakesOwedBy(playerId);
    // A stake that is listed already keeps its first amount.
    if (std::ranges::count(stakes, stake.key, &CoinAdd::key) > 0) return;
    stakes.push_back(stake);
    writeList(stakeListKey(playerId), stakes);
}

void OfflineCoins::onStakeSettled(const std::string& playerId, const std::string& key) {
    std::vector<CoinAdd> stakes = stakesOwedBy(playerId);
    drop(stakes, key);
    writeList(stakeListKey(playerId), stakes);
}

std::vector<CoinAdd> OfflineCoins::readList(const std::string& storeKey) const {
    std::vector<CoinAdd> adds;
    const auto list = wire::parseJson(store_.getString(storeKey).value_or("[]")).value_or(nullptr);
    for (const wire::Value& entry : list.items()) {
        const CoinAdd add{entry[0].text(), entry[1].asInt().value_or(0)};
        // Entries without a key or with no positive amount are skipped, and the next write of the
        // list drops them.
        if (!add.key.empty() && add.coins > 0) adds.push_back(add);
    }
    return adds;
}

void OfflineCoins::writeList(const std::string& storeKey, const std::vector<CoinAdd>& adds) {
    if (adds.empty()) return store_.deleteKey(storeKey);
    wire::Value list;
    // Each entry is a pair of key and coins, in the order that readList expects.
    for (const auto& [key, coins] : adds) list.push(wire::Value::Array{key, coins});
    store_.setString(storeKey, wire::toJson(list));
}

bool OfflineCoins::ownsSum(const std::string& playerId) const {
    return store_.getString(pref_playfab_ID_key) == playerId;
}

}  // namespace vantorra
