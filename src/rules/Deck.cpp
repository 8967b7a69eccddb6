/*
 * Builds, reads and shuffles decks, and maps each seat to its block of cards. The re-deal test
 * goes through dealtCards, so it judges the same blocks that the function reports for each seat.
 */
#include "rules/Deck.h"

#include <algorithm>

namespace vantorra {

Deck orderedDeck() {
    Deck deck;
    for (int id = 0; id < cardCount; ++id) deck[id] = Card(id);
    return deck;
}

std::optional<Deck> deckFromIDs(std::span<const int> cardIDs) {
    if (cardIDs.size() != cardCount) return std::nullopt;
    Deck deck;
    CardSet seen;
    for (std::size_t position = 0; position < deck.size(); ++position) {
        const auto card = Card::fromID(cardIDs[position]);
        // Exactly 52 numbers, all in range and none repeated, must form a permutation.
        if (!card || seen.contains(*card)) return std::nullopt;
        seen.insert(*card);
        deck[position] = *card;
    }
    return deck;
}

CardSet dealtCards(const Deck& deck, TableSize size, Seat seat) {
    CardSet cards;
    // With a hand size of 16, seat 2 takes positions 32 to 47. The blocks must fit within the
    // deck.
    for (const Card card : std::span(deck).subspan(seat.index() * size.handSize, size.handSize)) cards.insert(card);
    return cards;
}

bool checkIfNoColor(const Deck& deck, TableSize size, CardSet colored) {
    return std::ranges::all_of(seats(size.seatCount),
                               [&](Seat seat) { return (dealtCards(deck, size, seat) & colored).any(); });
}

void shuffleCards(Deck& deck, TableSize size, Chance chance, CardSet colored) {
    // The cap guarantees an end even when no order can pass, as with an empty colored set.
    for (int sweep = 0; sweep < maxShuffleSweeps; ++sweep) {
        chance.shuffle(deck);
        if (checkIfNoColor(deck, size, colored)) return;
    }
}

}  // namespace vantorra
