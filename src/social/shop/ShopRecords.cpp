/*
 * Turns the operator's JSON texts into pack lists, offer records and weekday flags, and derives an
 * offer's figures from its record. The readers give nothing if the text does not parse as an
 * object, while an unreadable coin count becomes 0 for a later check to catch. An offer goes
 * through three steps: it is read, isOnSale looks for blanks, and OfferTerms::of accepts only
 * usable numbers.
 */
#include "social/shop/ShopRecords.h"

#include <algorithm>

#include <fmt/core.h>

#include "account/Numbers.h"
#include "platform/device/Locale.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

constexpr int wholePercent = 100;
constexpr std::size_t currencyCodeLength = 3;
constexpr int priceDecimals = 2;
constexpr auto digits = "0123456789";

// Drops the currency code and turns a decimal comma into a point: "TRY19,99" is parsed as "19.99".
std::optional<float> amountOf(std::string itemPrize) {
    itemPrize.erase(0, currencyCodeLength);
    std::ranges::replace(itemPrize, ',', '.');
    return parseFloat(itemPrize);
}

}  // namespace

std::optional<InAppPurchasePacks> InAppPurchasePacks::read(std::string_view json) {
    const auto record = wire::parseJsonObject(json);
    if (!record) return std::nullopt;
    // Starts from an empty list, since the pushes below would otherwise add to the eight default
    // packs.
    InAppPurchasePacks packs{.marketpacks = {}};
    // An entry without a coin count is still pushed, as 0, because find pairs entries with product
    // ids by position.
    for (const wire::Value& pack : (*record)["marketpacks"].items())
        packs.marketpacks.push_back(
            {pack["COIN_FROM_PURCHASE"].asInt().value_or(0), pack["COIN_FROM_PURCHASE_STRING"].text()});
    return packs;
}

const InAppPurchasePacksContent* InAppPurchasePacks::find(std::string_view productId) const {
    for (std::size_t k = 0; k < std::min(coinPackIds.size(), marketpacks.size()); ++k)
        if (productId == coinPackIds[k] && marketpacks[k].COIN_FROM_PURCHASE > 0) return &marketpacks[k];
    return nullptr;
}

std::optional<JsonSpecialOffer> JsonSpecialOffer::read(std::string_view json) {
    const auto record = wire::parseJsonObject(json);
    if (!record) return std::nullopt;
    return JsonSpecialOffer{.isOfferActive = (*record)["isOfferActive"] == true,
                            .endTime = (*record)["endTime"].text(),
                            .coins = (*record)["coins"].asInt().value_or(0),
                            .discountRate = (*record)["discountRate"].text(),
                            .itemPrize = (*record)["itemPrize"].text()};
}

// A negative coin count passes here; OfferTerms::of refuses it, so that SpecialOffer::decide
// reports it as an error and not as a day without an offer.
bool JsonSpecialOffer::isOnSale() const {
    return isOfferActive && coins != 0 && !endTime.empty() && !discountRate.empty() && !itemPrize.empty();
}

std::optional<JsonSpecialOfferDays> JsonSpecialOfferDays::read(std::string_view json) {
    // Must start with Sunday: the lookup uses c_encoding, which counts from Sunday as 0, so
    // Wednesday is 3.
    constexpr std::array names{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const auto record = wire::parseJsonObject(json);
    if (!record) return std::nullopt;
    JsonSpecialOfferDays days;
    std::ranges::transform(names, days.fromSunday_.begin(), [&](const char* day) { return (*record)[day] == true; });
    return days;
}

std::optional<OfferTerms> OfferTerms::of(const JsonSpecialOffer& record) {
    // The fallback is -1 because 0 is a valid rate.
    const int rate = parseInt(record.discountRate).value_or(-1);
    const float price = amountOf(record.itemPrize).value_or(0);
    // A rate below 100 keeps the divisor in priceBeforeDiscount above zero, and the negated
    // comparison also refuses a NaN price.
    if (record.coins <= 0 || rate < 0 || rate >= wholePercent || !(price > 0)) return std::nullopt;
    return OfferTerms{record.coins, rate, price, record.itemPrize};
}

// Replaces the span from the first digit to the last and keeps the text around it. "TRY19.99" at
// 20 percent has digits from 3 to 8 and a point at 5, so 19.99 * 100 / 80 = 24.9875 is written the
// "en" way after "TRY".
std::string OfferTerms::priceBeforeDiscount() const {
    const std::size_t first = priceText.find_first_of(digits);
    if (first == std::string::npos) return {};
    const std::size_t end = priceText.find_last_of(digits) + 1;
    // The store writes its prices in its own way, whichever language the game is set to.
    const bool hasDecimalComma = end - first > priceDecimals && priceText[end - priceDecimals - 1] == ',';
    const float before = static_cast<float>(price) * wholePercent / static_cast<float>(wholePercent - discountRate);
    return priceText.substr(0, first) + formatDecimal(before, priceDecimals, hasDecimalComma ? "de" : "en") +
           priceText.substr(end);
}

std::string formatCountdown(std::chrono::seconds remaining) {
    // The countdown can drop below zero on its last tick; it is shown as zero then.
    const std::chrono::hh_mm_ss time(std::max(remaining, std::chrono::seconds(0)));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace vantorra
