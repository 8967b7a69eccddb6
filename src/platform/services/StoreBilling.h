#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vantorra {

struct StoreProduct {
    std::string id;
    double localizedPrice = 0;
    std::string localizedPriceText;
    std::string currencyCode;
};

struct StorePurchase {
    std::string productId;
    /// The same each time this purchase is delivered, and never that of another.
    std::string transactionId;
    std::string receipt;
};

struct StoreListener {
    /// A store that cannot start says nothing, and may be initialised again.
    std::function<void()> onInitialized;
    /// Paid for. It is delivered again at every start until `StoreBilling::complete` is called for it.
    std::function<void(const StorePurchase&)> onPurchase;
    /// Cancelled or refused; nothing was paid.
    std::function<void()> onPurchaseFailed;
};

/// A store that sells consumable products. It calls its listener on the frame loop.
class StoreBilling {
public:
    virtual ~StoreBilling() = default;

    virtual void initialize(const std::vector<std::string>& productIds, StoreListener listener) = 0;

    /// Null before the store is initialised, and for a product that it does not sell.
    virtual const StoreProduct* findProduct(const std::string& productId) const = 0;

    /// Only for a product that `findProduct` finds.
    virtual void purchase(const std::string& productId) = 0;
    /// The goods have been handed over for good.
    virtual void complete(const std::string& transactionId) = 0;
    /// Delivers every purchase that has not been completed again.
    virtual void restorePurchases() = 0;
};

}  // namespace vantorra
