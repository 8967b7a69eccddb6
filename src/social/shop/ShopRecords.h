#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the shop sells, and the operator's records that describe it. A reader gives nothing for a text that is no such
// record.
namespace vantorra {

/// The store's ids of the coin packs, from the smallest up.
inline constexpr std::array<const char*, 8> coinPackIds{"altin_100bin",   "altin_275bin",   "altin_450bin",
                                                        "altin_1350bin",  "altin_3000bin",  "altin_10000bin",
                                                        "altin_50000bin", "altin_200000bin"};
inline constexpr auto inAppPurchaseDiscount = "altin_indirim";

struct InAppPurchasePacksContent {
    int COIN_FROM_PURCHASE = 0;
    std::string COIN_FROM_PURCHASE_STRING;
};

struct InAppPurchasePacks {
    static std::optional<InAppPurchasePacks> read(std::string_view json);

    /// Null for a product that is no pack, or that has no entry with coins.
    const InAppPurchasePacksContent* find(std::string_view productId) const;

    /// In the order of `coinPackIds`.
    std::vector<InAppPurchasePacksContent> marketpacks{
        {100'000, "100.000"},     {275'000, "275.000"},       {450'000, "450.000"},       {1'350'000, "1.350.000"},
        {3'000'000, "3.000.000"}, {10'000'000, "10.000.000"}, {50'000'000, "50.000.000"}, {200'000'000, "200.000.000"}};
};

struct JsonSpecialOffer {
    static std::optional<JsonSpecialOffer> read(std::string_view json);

    /// Switched on, with nothing left blank.
    bool isOnSale() const;

    bool isOfferActive = false;
    std::string endTime;  ///< Only has to be filled in: every offer ends at the same time of day.
    int coins = 0;
    std::string discountRate;
    std::string itemPrize;  ///< A currency code and an amount: "TRY19.99".
};

class JsonSpecialOfferDays {
public:
    static std::optional<JsonSpecialOfferDays> read(std::string_view json);

    bool IsSpecialOfferActiveToday(std::chrono::weekday today) const { return fromSunday_.at(today.c_encoding()); }

private:
    std::array<bool, 7> fromSunday_{};
};

/// The figures of an offer.
struct OfferTerms {
    /// Nothing unless the coins are positive, the rate is from 0 to 99 and the price has an amount.
    static std::optional<OfferTerms> of(const JsonSpecialOffer& record);

    int offerCoins = 0;
    int discountRate = 0;  ///< In percent.
    double price = 0;
    std::string priceText;

    /// The price before the discount, written the way `priceText` is: "3,98 €" for "1,99 €" at 50 percent.
    std::string priceBeforeDiscount() const;
};

/// "25:01:01" for 90061 seconds.
std::string formatCountdown(std::chrono::seconds remaining);

}  // namespace vantorra
