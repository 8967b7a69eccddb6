/*
 * Picks trumps and cards for bots by reading the deal, which it never changes. For a plain bot,
 * throwPlainBotCard leads through searchForBigCard when the desk is empty and otherwise answers
 * through followToWin. Most choices narrow a card set and use orElse to fall back to a wider one,
 * so the order of the fallbacks is the strategy.
 */
#include "rules/Bots.h"

namespace vantorra {
namespace {

constexpr CardSet middlingCards = CardSet::ofRanks(Rank::Seven, Rank::Jack);
constexpr CardSet cardsUpToJack = CardSet::ofRanks(Rank::Two, Rank::Jack);
constexpr int shortSuitLength = 2;
constexpr int finessePercent = 11;

CardSet sideCards(const Deal& deal) {
    return deal.hand(deal.mover()) - CardSet::of(deal.koz);
}

/// The mover's side cards in suits whose top card another seat holds.
CardSet weakSideCards(const Deal& deal) {
    CardSet cards = sideCards(deal);
    for (const Suit suit : allSuits) {
        const CardSet held = cards.inSuit(suit);
        if (held.any() && isTopCard(deal, held.highest())) cards -= held;
    }
    return cards;
}

CardSet rivalCards(const Deal& deal, FinesseAgainst rivals) {
    const int seatCount = deal.size.seatCount;
    // With four seats and one card on the desk, LaterSeats gives 2 and AllOtherSeats 3. Counting
    // onward from the mover reaches the seats yet to play first.
    const int rivalCount = seatCount - 1 - (rivals == FinesseAgainst::LaterSeats ? deal.turnCount() : 0);
    CardSet cards;
    for (int turns = 1; turns <= rivalCount; ++turns) cards |= deal.hand(deal.mover().after(turns, seatCount));
    return cards;
}

/// Now and then a bot keeps its top card back, when the next one wins as well.
Card cashOrFinesse(const Deal& deal, Card top, FinesseAgainst rivals, Chance chance) {
    const CardSet lower = deal.hand(deal.mover()).inSuit(top.suit()).without(top);
    // The draw comes last, so a trump or a lone card uses up no random number. Reordering these
    // tests would change how a seed replays.
    if (isTrump(top, deal.koz) || lower.empty() || chance.below(100) >= finessePercent) return top;
    // Holding ace and queen, the bot plays the queen only if the king is neither on the desk nor
    // in a rival hand that it looks at.
    const CardSet threats = (deal.cardsOnDesk.cards() | rivalCards(deal, rivals)) & CardSet::above(lower.highest());
    return threats.empty() ? lower.highest() : top;
}

}  // namespace

double estimateByHonours(CardSet hand) {
    return (hand & CardSet::ofRanks(Rank::King, Rank::Ace)).size() + 0.5 * (hand & CardSet::of(Rank::Queen)).size();
}

Trump getBotBestKoz(CardSet hand) {
    // The first of equal maxima is kept, so an empty hand yields diamonds.
    return trumpOf(std::ranges::max(allSuits, {}, [hand](Suit suit) { return hand.inSuit(suit).size(); }));
}

Card lowestRanked(CardSet cards) {
    // Compares ranks across suits, whereas CardSet::lowest goes by card number and would favour
    // diamonds.
    return *std::ranges::min_element(cards, {}, &Card::rank);
}

Card highestRanked(CardSet cards) {
    return *std::ranges::max_element(cards, {}, &Card::rank);
}

Card cheapestOver(CardSet cards, Card card) {
    return (cards & CardSet::above(card)).orElse(cards).lowest();
}

bool isTopCard(const Deal& deal, Card card) {
    // Only hands are searched, so a higher card lying on the desk does not count; winnerToCash
    // tests the desk separately.
    return (deal.cardsStillOut() & CardSet::above(card)).empty();
}

bool isSureLead(const Deal& deal, Card card) {
    return isTopCard(deal, card) && !deal.cutSuits().contains(card);
}

std::optional<Card> winnerToCash(const Deal& deal) {
    const Trick& trick = deal.cardsOnDesk;
    const Card highest = deal.hand(deal.mover()).inSuit(trick.ledSuit()).highest();
    // If the trick has been trumped, the cards above the winning one are all trumps, so no side
    // card passes.
    const bool beatsDesk = CardSet::above(trick.winningCard(deal.koz)).contains(highest);
    return beatsDesk && isSureLead(deal, highest) ? std::optional(highest) : std::nullopt;
}

Card searchForBigCard(const Deal& deal) {
    const CardSet side = sideCards(deal);
    if (side.empty()) return leadTrump(deal);
    const CardSet weak = weakSideCards(deal);
    // Once the middling cards are ruled out, the next step can only find a two to a six. The last
    // resort is queens and higher. The final pick goes by card number, so the ten of diamonds
    // comes before the seven of spades.
    return (weak & middlingCards)
        .orElse(weak & cardsUpToJack)
        .orElse(side & middlingCards)
        .orElse(side & cardsUpToJack)
        .orElse(side)
        .lowest();
}

std::optional<Card> topOfShortSuit(const Deal& deal) {
    const CardSet candidates = weakSideCards(deal).orElse(sideCards(deal));
    CardSet shortest;
    for (const Suit suit : allSuits) {
        const CardSet held = candidates.inSuit(suit);
        // The strict comparison keeps the earlier suit when lengths are equal.
        if (held.any() && (shortest.empty() || held.size() < shortest.size())) shortest = held;
    }
    return shortest.any() ? std::optional(shortest.highest()) : std::nullopt;
}

Card leadShortOrMiddling(const Deal& deal, Card shortSuitCard) {
    const int length = deal.hand(deal.mover()).inSuit(shortSuitCard.suit()).size();
    if (length <= shortSuitLength && shortSuitCard.rank() <= Rank::Ten) return shortSuitCard;
    return (weakSideCards(deal) & middlingCards).orElse({shortSuitCard}).lowest();
}

Card leadTrump(const Deal& deal) {
    const CardSet trumps = deal.hand(deal.mover());
    return isTopCard(deal, trumps.highest()) ? trumps.highest() : trumps.lowest();
}

Card followToWin(const Deal& deal, FinesseAgainst rivals, Chance chance) {
    const Trick& trick = deal.cardsOnDesk;
    const CardSet hand = deal.hand(deal.mover());
    const CardSet followers = hand.inSuit(trick.ledSuit());
    if (followers.empty()) {
        const CardSet trumps = hand & CardSet::of(deal.koz);
        // Over a side card no trump counts as higher in suit, so the lowest trump is played and
        // wins. Over a trump it takes the cheapest higher one, or the lowest if none is higher.
        return trumps.any() ? cheapestOver(trumps, trick.winningCard(deal.koz)) : lowestRanked(hand);
    }
    // The last seat heads the led suit even when the trick has been trumped.
    if (deal.isLastToPlay()) return cheapestOver(followers, trick.highestOfLedSuit());
    if (const auto top = winnerToCash(deal)) return cashOrFinesse(deal, *top, rivals, chance);
    return cheapestOver(followers, trick.winningCard(deal.koz));
}

Card throwPlainBotCard(const Deal& deal, Seat /*ownSeat*/, Chance chance) {
    return deal.cardsOnDesk.empty() ? searchForBigCard(deal) : followToWin(deal, FinesseAgainst::LaterSeats, chance);
}

}  // namespace vantorra
