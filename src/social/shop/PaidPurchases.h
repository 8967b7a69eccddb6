#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/engine/Tasks.h"
#include "platform/services/StoreBilling.h"

namespace vantorra {

class AccountDataScript;
class Preferences;

struct PaidPurchasesHooks {
    /// 0 for a product whose coins are not known; its purchase waits for a login that knows them.
    std::function<int(const std::string& productId)> coinsOf;
    std::function<void(const StorePurchase&, int coins)> onBooked;
    /// The backend has not confirmed the coins. It will be asked again.
    std::function<void(const StorePurchase&)> onDelayed;
};

/// Turns what has been paid for into coins, exactly once. The store delivers a purchase until it is completed, which
/// it is only after the backend has booked it; and the backend books a transaction id once, however often it is asked.
class PaidPurchases {
public:
    PaidPurchases(Engine& engine, AccountDataScript& account, StoreBilling& store, Preferences& preferences,
                  PaidPurchasesHooks hooks);

    void add(const StorePurchase& purchase);
    /// Asks the backend for whatever the player who is logged in has paid for.
    void creditAll();

private:
    struct Waiting {
        StorePurchase purchase;
        bool isAsking = false;
    };

    void credit(Waiting& waiting);
    void onAnswer(const StorePurchase& purchase, int coins, bool isBooked);
    bool belongsToPlayer(const StorePurchase& purchase) const;

    AccountDataScript& account_;
    StoreBilling& store_;
    Preferences& preferences_;
    PaidPurchasesHooks hooks_;
    Tasks tasks_;
    /// By transaction id.
    std::map<std::string, Waiting> waiting_;
};

}  // namespace vantorra
