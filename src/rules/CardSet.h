#pragma once

#include <bit>
#include <cstddef>
#include <initializer_list>

#include "rules/Card.h"
#include "rules/Trump.h"

namespace vantorra {

/// A set of cards, one bit each. It iterates in hand order: descending card number, the ace of spades first.
class CardSet {
public:
    class Iterator {
    public:
        using value_type = Card;
        using difference_type = std::ptrdiff_t;

        constexpr Iterator() = default;
        constexpr explicit Iterator(std::uint64_t rest) : rest_(rest) {}
        constexpr Card operator*() const { return CardSet(rest_).highest(); }
        constexpr Iterator& operator++() {
            rest_ ^= bit(**this);
            return *this;
        }
        constexpr Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        friend constexpr bool operator==(Iterator, Iterator) = default;

    private:
        std::uint64_t rest_ = 0;
    };

    constexpr CardSet() = default;
    constexpr CardSet(std::initializer_list<Card> cards) {
        for (const Card card : cards) insert(card);
    }

    static constexpr CardSet all() { return CardSet((std::uint64_t{1} << cardCount) - 1); }
    static constexpr CardSet of(Suit suit) { return CardSet(oneSuit << (static_cast<int>(suit) * rankCount)); }
    /// Empty while no trump is chosen.
    static constexpr CardSet of(Trump trump) { return trump == Trump::None ? CardSet() : of(suitOf(trump)); }
    static constexpr CardSet of(Rank rank) { return CardSet(twos << static_cast<int>(rank)); }
    /// The ranks `low` to `high`, both included, of every suit.
    static constexpr CardSet ofRanks(Rank low, Rank high) {
        return CardSet(twos * ((2U << static_cast<int>(high)) - (1U << static_cast<int>(low))));
    }
    /// The cards of the same suit that outrank `card`.
    static constexpr CardSet above(Card card) { return CardSet(~(2 * bit(card) - 1)) & of(card.suit()); }

    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool any() const { return bits_ != 0; }
    constexpr int size() const { return countBits(bits_); }
    constexpr bool contains(Card card) const { return (bits_ & bit(card)) != 0; }

    /// The first card in hand order. Requires a card.
    constexpr Card highest() const { return Card(static_cast<int>(std::bit_width(bits_)) - 1); }
    /// The last card in hand order. Requires a card.
    constexpr Card lowest() const { return Card(std::countr_zero(bits_)); }
    /// The card at `index` in hand order. Requires `index < size()`.
    constexpr Card at(int index) const {
        // Drops the lowest cards until the one wanted is lowest: a hand is short, and a step is one operation.
        std::uint64_t rest = bits_;
        for (int below = size() - 1 - index; below > 0; --below) rest &= rest - 1;
        return Card(std::countr_zero(rest));
    }
    /// How many cards stand before `card` in hand order.
    constexpr int indexOf(Card card) const { return countBits(bits_ >> card.cardID() >> 1); }

    constexpr CardSet inSuit(Suit suit) const { return *this & of(suit); }
    constexpr CardSet without(Card card) const { return CardSet(bits_ & ~bit(card)); }
    /// The cards of this set whose numbers are higher than `card`'s.
    constexpr CardSet numberedAbove(Card card) const { return CardSet(bits_ & ~(2 * bit(card) - 1)); }
    /// This set, or `fallback` when it is empty: "these if able, else those".
    constexpr CardSet orElse(CardSet fallback) const { return any() ? *this : fallback; }

    constexpr void insert(Card card) { bits_ |= bit(card); }
    constexpr void erase(Card card) { bits_ &= ~bit(card); }

    constexpr Iterator begin() const { return Iterator(bits_); }
    constexpr Iterator end() const { return Iterator(); }

    friend constexpr CardSet operator&(CardSet a, CardSet b) { return CardSet(a.bits_ & b.bits_); }
    friend constexpr CardSet operator|(CardSet a, CardSet b) { return CardSet(a.bits_ | b.bits_); }
    friend constexpr CardSet operator-(CardSet a, CardSet b) { return CardSet(a.bits_ & ~b.bits_); }
    constexpr CardSet& operator|=(CardSet other) { return *this = *this | other; }
    constexpr CardSet& operator-=(CardSet other) { return *this = *this - other; }
    friend constexpr bool operator==(CardSet, CardSet) = default;

private:
    static constexpr std::uint64_t oneSuit = (1U << rankCount) - 1;
    static constexpr std::uint64_t twos = ((std::uint64_t{1} << cardCount) - 1) / oneSuit;

    constexpr explicit CardSet(std::uint64_t bits) : bits_(bits) {}
    /// The game must run on processors without a population count, where the library's stand-in for one is a call.
    static constexpr int countBits(std::uint64_t bits) {
#ifdef __POPCNT__
        return std::popcount(bits);
#else
        bits -= (bits >> 1) & 0x5555555555555555;
        bits = (bits & 0x3333333333333333) + ((bits >> 2) & 0x3333333333333333);
        bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
        return static_cast<int>((bits * 0x0101010101010101) >> 56);
#endif
    }
    static constexpr std::uint64_t bit(Card card) {
        return std::uint64_t{1} << card.cardID();
    }

    std::uint64_t bits_ = 0;
};

}  // namespace vantorra
