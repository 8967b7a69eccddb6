#pragma once

#include "rules/Card.h"

namespace vantorra {

/// The trump suit of a deal. The values are the `koz` codes that travel in messages.
enum class Trump : std::uint8_t { None, Diamonds, Clubs, Hearts, Spades };

constexpr int kozCode(Trump trump) {
    return static_cast<int>(trump);
}

/// Empty for a code outside 0..4.
constexpr std::optional<Trump> trumpFromCode(std::int64_t koz) {
    if (koz < 0 || koz > suitCount) return std::nullopt;
    return static_cast<Trump>(koz);
}

constexpr Trump trumpOf(Suit suit) {
    return static_cast<Trump>(static_cast<int>(suit) + 1);
}

/// Requires a chosen trump.
constexpr Suit suitOf(Trump trump) {
    return static_cast<Suit>(kozCode(trump) - 1);
}

constexpr bool isTrump(Suit suit, Trump trump) {
    return trumpOf(suit) == trump;
}

constexpr bool isTrump(Card card, Trump trump) {
    return isTrump(card.suit(), trump);
}

}  // namespace vantorra
