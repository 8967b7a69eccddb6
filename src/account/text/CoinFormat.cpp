/*
 * Scales an amount by a thousand, a million or a billion and appends the looked-up word for that
 * unit; 1'540'000 becomes 1.54, then "1,5" plus the text of "Mn".
 */
#include "account/text/CoinFormat.h"

#include <algorithm>

#include <fmt/core.h>

#include "account/text/LocalizationManager.h"

namespace vantorra {
namespace {

struct Unit {
    float size;
    const char* key;
};

constexpr Unit thousands{1e3f, "B"};
constexpr Unit millions{1e6f, "Mn"};
constexpr Unit billions{1e9f, "Mr"};
// Inclusive: 1'000'000 still gives "1000,0" thousands, and 1'000'001 is the first amount in
// millions.
constexpr int lastAmountInThousands = 1'000'000;

Unit unitOf(int coins) {
    if (static_cast<float>(coins) > billions.size) return billions;
    return coins <= lastAmountInThousands ? thousands : millions;
}

}  // namespace

std::string FormatBCoin(int bc_coin, const LocalizationManager& texts) {
    const Unit unit = unitOf(bc_coin);
    std::string text =
        fmt::format("{:.1f}{}", static_cast<float>(bc_coin) / unit.size, texts.GetLocalizedText(unit.key));
    std::ranges::replace(text, '.', ',');
    return text;
}

}  // namespace vantorra
