#pragma once

#include <span>

#include "rules/CardSet.h"

namespace vantorra {

inline constexpr int maxHandSize = 16;

/// A seat's cards in their hand slots. A played card leaves its slot empty; the others keep their places.
class Hand {
public:
    Hand() = default;
    /// Lays at most `maxHandSize` cards out in descending order.
    explicit Hand(CardSet cards);
    /// From the form in messages, where `noCardID` is an empty slot. Empty when there are too many slots, a number
    /// is no card or a card comes twice.
    static std::optional<Hand> fromIDs(std::span<const int> cardIDs);

    CardSet cards() const { return cards_; }
    /// Empty for a played slot and for one that the hand does not have.
    std::optional<Card> at(int slot) const;
    std::optional<int> slotOf(Card card) const;

    void remove(Card card) { cards_.erase(card); }

    friend bool operator==(const Hand& a, const Hand& b) { return a.cards_ == b.cards_; }

private:
    CardSet cards_;
    /// What was laid in each slot; it is still there while `cards_` holds it.
    std::array<std::optional<Card>, maxHandSize> slots_{};
};

}  // namespace vantorra
