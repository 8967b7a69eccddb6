#pragma once

#include <cstdint>
#include <string>

#include "server/store/Database.h"

namespace vantorra::server {

struct Balance {
    int coins = 0;
    /// Rises with every change, so that a client can tell which of two answers is the newer.
    std::int64_t version = 0;
};

/// The players' coins: never below 0, never past the int maximum. Amounts are never negative.
class Wallets {
public:
    explicit Wallets(Database& database) : database_(database) {}

    Balance balance(const std::string& accountId);

    /// Adds as much as fits. A non-empty key that the account has booked before adds nothing.
    Balance add(const std::string& accountId, int amount, const std::string& key = {});
    /// Refuses more than there is. A non-empty key that the account has booked before subtracts nothing.
    Balance subtract(const std::string& accountId, int amount, const std::string& key = {});
    Balance set(const std::string& accountId, int coins);

private:
    Database& database_;
};

}  // namespace vantorra::server
