#pragma once

#include "rules/Deal.h"

// The pieces that every variant's bots are made of. Bots see all hands.

namespace vantorra {

/// Tricks a hand is good for: 1 for each ace and king, a half for each queen.
double estimateByHonours(CardSet hand);

/// The longest suit; of equally long ones, the lowest.
Trump getBotBestKoz(CardSet hand);

/// Of equal ranks, the first in hand order. Both require a card.
Card lowestRanked(CardSet cards);
Card highestRanked(CardSet cards);

/// The lowest of `cards` that outranks `card` in its suit, else the lowest of them all.
Card cheapestOver(CardSet cards, Card card);

/// Whether `card` is the highest of its suit still out.
bool isTopCard(const Deal& deal, Card card);
/// Whether `card` is a top card in a suit that nobody is known to cut.
bool isSureLead(const Deal& deal, Card card);

/// The mover's highest card of the led suit, when no card still out is higher, the desk has not beaten it and nobody
/// is known to cut the suit. Requires that the mover can follow suit.
std::optional<Card> winnerToCash(const Deal& deal);

// Leads. Each chooses for the mover, who must hold a card.

/// A middling side card, if possible from a suit whose top card is elsewhere.
Card searchForBigCard(const Deal& deal);

/// The highest card of the shortest side suit, preferring suits whose top card is elsewhere. Empty for a hand of
/// trumps.
std::optional<Card> topOfShortSuit(const Deal& deal);
/// `shortSuitCard` when it is a low card of a suit of two or fewer; otherwise a middling side card of a suit whose top
/// card is elsewhere, if there is one.
Card leadShortOrMiddling(const Deal& deal, Card shortSuitCard);
/// From a hand of nothing but trumps: the top trump, or else the lowest.
Card leadTrump(const Deal& deal);

/// Whose cards a bot looks at before it risks a finesse.
enum class FinesseAgainst : std::uint8_t { LaterSeats, AllOtherSeats };

/// The mover's card on a trick that has been led: it wins as cheaply as it can, or throws its lowest.
Card followToWin(const Deal& deal, FinesseAgainst rivals, Chance chance);

/// The whole card play of the plain bot: `searchForBigCard` and `followToWin`.
Card throwPlainBotCard(const Deal& deal, Seat ownSeat, Chance chance);

}  // namespace vantorra
