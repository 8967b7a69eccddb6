#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>

namespace vantorra {

enum class Suit : std::uint8_t { Diamonds, Clubs, Hearts, Spades };
enum class Rank : std::uint8_t { Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };

inline constexpr int suitCount = 4;
inline constexpr int rankCount = 13;
inline constexpr int cardCount = suitCount * rankCount;

/// In ascending order, which is also the order of card numbers.
inline constexpr std::array<Suit, suitCount> allSuits{Suit::Diamonds, Suit::Clubs, Suit::Hearts, Suit::Spades};

/// What messages carry in place of a card: an empty hand slot or desk position.
inline constexpr int noCardID = -1;

/// One of the 52 cards, ordered by card number: by suit, then by rank.
class Card {
public:
    /// The two of diamonds, so that arrays of cards can exist.
    constexpr Card() = default;
    constexpr Card(Suit suit, Rank rank) : Card(static_cast<int>(suit) * rankCount + static_cast<int>(rank)) {}
    /// For numbers known to be 0..51. Numbers from outside go through `fromID`.
    constexpr explicit Card(int cardID) : id_(static_cast<std::uint8_t>(cardID)) {}

    static constexpr std::optional<Card> fromID(std::int64_t cardID) {
        if (cardID < 0 || cardID >= cardCount) return std::nullopt;
        return Card(static_cast<int>(cardID));
    }

    constexpr int cardID() const { return id_; }
    constexpr Suit suit() const { return static_cast<Suit>(id_ / rankCount); }
    constexpr Rank rank() const { return static_cast<Rank>(id_ % rankCount); }

    friend constexpr auto operator<=>(Card, Card) = default;

private:
    std::uint8_t id_ = 0;
};

}  // namespace vantorra
