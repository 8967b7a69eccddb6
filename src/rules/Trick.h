#pragma once

#include <algorithm>

#include "rules/CardSet.h"
#include "rules/Seat.h"

namespace vantorra {

/// The cards on the desk, in the order they were played. Index 0 is the lead.
class Trick {
public:
    constexpr Trick() = default;
    constexpr Trick(std::initializer_list<Card> cards) {
        for (const Card card : cards) add(card);
    }

    /// Requires fewer than `maxSeats` cards.
    constexpr void add(Card card) {
        order_[size_++] = card;
        cards_.insert(card);
    }

    /// Field by field: a whole empty trick is copied through the stack, whose overlapping reads stall every trick.
    constexpr void clear() {
        cards_ = {};
        order_ = {};
        size_ = 0;
    }

    constexpr bool empty() const { return size_ == 0; }
    constexpr int size() const { return size_; }
    constexpr Card operator[](int index) const { return order_[static_cast<std::size_t>(index)]; }
    constexpr const Card* begin() const { return order_.data(); }
    constexpr const Card* end() const { return order_.data() + size_; }
    constexpr CardSet cards() const { return cards_; }

    // The rest requires a lead.

    constexpr Suit ledSuit() const { return order_[0].suit(); }
    constexpr Card highestOfLedSuit() const { return cards_.inSuit(ledSuit()).highest(); }
    /// The highest trump, or without one the highest card of the led suit.
    constexpr Card winningCard(Trump trump) const {
        return (cards_ & CardSet::of(trump)).orElse(cards_.inSuit(ledSuit())).highest();
    }
    constexpr int winningIndex(Trump trump) const {
        return static_cast<int>(std::find(begin(), end(), winningCard(trump)) - begin());
    }

    friend constexpr bool operator==(const Trick&, const Trick&) = default;

private:
    CardSet cards_;
    std::array<Card, maxSeats> order_{};
    std::uint8_t size_ = 0;
};

}  // namespace vantorra
