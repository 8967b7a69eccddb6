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
        // No branch on the cards, whose pick is random: the running counts of the bytes find the byte that holds the
        // card, and a table finds the card in that byte.
        const std::uint64_t counts = runningByteCounts(bits_);
        const std::uint64_t fromLowest = (counts >> 56) - 1 - static_cast<std::uint64_t>(index);
        // The top bit of every byte whose running count does not pass the card. The counts never fall, so these are
        // the lowest bytes, and the top byte is never one of them.
        const std::uint64_t bytesBelow = ((fromLowest * lowBits | highBits) - counts) & highBits;
        const int shift = std::countr_zero(bytesBelow ^ highBits) - 7;
        // Modulo 8, which keeps a wrong index inside the table.
        const std::uint64_t rankInByte = (fromLowest - ((counts << 8) >> shift)) & 7;
        return Card(shift + bitInByte[((bits_ >> shift) & 0xFF) | rankInByte << 8]);
    }
    /// How many cards stand before `card` in hand order.
    constexpr int indexOf(Card card) const { return countBits(bits_ >> card.cardID() >> 1); }

    constexpr CardSet inSuit(Suit suit) const { return *this & of(suit); }
    constexpr CardSet without(Card card) const { return CardSet(bits_ & ~bit(card)); }
    /// Without the last card in hand order.
    constexpr CardSet withoutLowest() const { return CardSet(bits_ & (bits_ - 1)); }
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
    /// One in the lowest bit of every byte, and in the highest.
    static constexpr std::uint64_t lowBits = 0x0101010101010101;
    static constexpr std::uint64_t highBits = lowBits << 7;

    /// In byte `i`, the number of cards in bytes 0 to `i`, so the top byte holds the whole count. A few shifts and a
    /// multiplication: the game must run on processors without a population count, where the library's stand-in for
    /// one is a call.
    static constexpr std::uint64_t runningByteCounts(std::uint64_t bits) {
        bits -= (bits >> 1) & 0x5555555555555555;
        bits = (bits & 0x3333333333333333) + ((bits >> 2) & 0x3333333333333333);
        return ((bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F) * lowBits;
    }
    static constexpr int countBits(std::uint64_t bits) {
#ifdef __POPCNT__
        return std::popcount(bits);
#else
        return static_cast<int>(runningByteCounts(bits) >> 56);
#endif
    }

    /// At `byte | rank << 8`, the position in `byte` of its bit of that rank, counted from the lowest.
    static constexpr auto bitInByte = [] {
        std::array<std::uint8_t, 256 * 8> positions{};
        for (int byte = 0; byte < 256; ++byte) {
            int rank = 0;
            for (int position = 0; position < 8; ++position)
                if ((byte >> position & 1) != 0)
                    positions[static_cast<std::size_t>(byte | rank++ << 8)] = static_cast<std::uint8_t>(position);
        }
        return positions;
    }();

    static constexpr std::uint64_t bit(Card card) {
        return std::uint64_t{1} << card.cardID();
    }

    std::uint64_t bits_ = 0;
};

}  // namespace vantorra
