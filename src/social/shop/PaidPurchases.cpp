#include "social/shop/PaidPurchases.h"

#include "account/AccountDataScript.h"
#include "platform/device/Preferences.h"

namespace vantorra {
namespace {

constexpr Seconds retryDelay = 10s;

/// The backend keeps booked keys per account, so a purchase stays with the first account that it was asked for:
/// otherwise a lost answer and a change of account would pay it twice.
std::string ownerKey(const StorePurchase& purchase) {
    return "PurchaseOwner_" + purchase.transactionId;
}

}  // namespace

PaidPurchases::PaidPurchases(Engine& engine, AccountDataScript& account, StoreBilling& store, Preferences& preferences,
                             PaidPurchasesHooks hooks)
    : account_(account), store_(store), preferences_(preferences), hooks_(std::move(hooks)), tasks_(engine) {}

void PaidPurchases::add(const StorePurchase& purchase) {
    credit(waiting_.try_emplace(purchase.transactionId, Waiting{purchase}).first->second);
}

void PaidPurchases::creditAll() {
    for (auto& [transactionId, waiting] : waiting_) credit(waiting);
}

void PaidPurchases::credit(Waiting& waiting) {
    const StorePurchase& purchase = waiting.purchase;
    const int coins = hooks_.coinsOf(purchase.productId);
    if (waiting.isAsking || coins <= 0 || !belongsToPlayer(purchase)) return;
    waiting.isAsking = true;
    preferences_.setString(ownerKey(purchase), account_.profile.PLAYFAB_ID);
    account_.SaveCoinState(coins, purchase.transactionId,
                           [this, purchase, coins](bool isBooked) { onAnswer(purchase, coins, isBooked); });
}

void PaidPurchases::onAnswer(const StorePurchase& purchase, int coins, bool isBooked) {
    waiting_.at(purchase.transactionId).isAsking = false;
    // A buyer who has logged out meanwhile gets the rest of what a purchase brings at his next login.
    if (!belongsToPlayer(purchase)) return;
    if (!isBooked) {
        tasks_.restart("retry").after(retryDelay, [this] { creditAll(); });
        hooks_.onDelayed(purchase);
        return;
    }
    store_.complete(purchase.transactionId);
    preferences_.deleteKey(ownerKey(purchase));
    waiting_.erase(purchase.transactionId);
    hooks_.onBooked(purchase, coins);
}

bool PaidPurchases::belongsToPlayer(const StorePurchase& purchase) const {
    const PlayerProfile& profile = account_.profile;
    return profile.isLoggedIn() && preferences_.getString(ownerKey(purchase), profile.PLAYFAB_ID) == profile.PLAYFAB_ID;
}

}  // namespace vantorra
