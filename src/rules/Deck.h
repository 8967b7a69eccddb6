#pragma once

#include "rules/CardSet.h"
#include "rules/Chance.h"
#include "rules/Seat.h"

namespace vantorra {

/// The cards in dealing order: each seat takes one block, seat 0 the first.
using Deck = std::array<Card, cardCount>;

/// How a deck is shared out.
struct TableSize {
    int seatCount = maxSeats;
    /// Also the number of tricks in a deal.
    int handSize = cardCount / maxSeats;

    friend constexpr bool operator==(TableSize, TableSize) = default;
};

/// A deck that leaves a seat without any of these is shuffled again.
inline constexpr CardSet coloredCardsIndexes = CardSet::ofRanks(Rank::Jack, Rank::Ace);
inline constexpr int maxShuffleSweeps = 25;

Deck orderedDeck();
/// From the form in messages. Empty unless the numbers are a permutation of 0..51.
std::optional<Deck> deckFromIDs(std::span<const int> cardIDs);

CardSet dealtCards(const Deck& deck, TableSize size, Seat seat);

/// The re-deal test: true when every seat would receive one of `colored`.
bool checkIfNoColor(const Deck& deck, TableSize size, CardSet colored = coloredCardsIndexes);

/// Shuffles uniformly until the deck passes the re-deal test. The last of `maxShuffleSweeps` stands as it is.
void shuffleCards(Deck& deck, TableSize size, Chance chance, CardSet colored = coloredCardsIndexes);

}  // namespace vantorra
