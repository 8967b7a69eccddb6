/*
 * Values a hand and picks cards for bots that aim at their own declaration. throwBotCard2 sends a
 * lead to searchForBigCard and otherwise weighs the mover's tricks against his declaration to
 * choose between playToWin and playToLose.
 */
#include "variants/ihalesiz/IhalesizBot.h"

#include "rules/Bots.h"

namespace vantorra {
namespace {

constexpr CardSet allSpades = CardSet::of(Suit::Spades);
constexpr int ordinarySpadeCount = 4;

/// Goes by card number, so every card of a lower suit counts as below.
CardSet below(CardSet cards, Card limit) {
    CardSet lower;
    for (const Card card : cards) {
        if (card < limit) lower.insert(card);
    }
    return lower;
}

Card playToWin(const Deal& deal, CardSet hand) {
    const Trick& trick = deal.cardsOnDesk;
    const CardSet followers = hand.inSuit(trick.ledSuit());
    if (followers.empty()) {
        const CardSet spades = hand & allSpades;
        return spades.any() ? cheapestOver(spades, trick.winningCard(deal.koz)) : lowestRanked(hand);
    }
    // The last seat sees the whole trick, so the cheapest card over the led suit will do. Earlier
    // seats spend a high card only if winnerToCash names one.
    if (deal.isLastToPlay()) return cheapestOver(followers, trick.highestOfLedSuit());
    return winnerToCash(deal).value_or(followers.lowest());
}

Card playToLose(const Deal& deal, CardSet hand) {
    const Trick& trick = deal.cardsOnDesk;
    const CardSet followers = hand.inSuit(trick.ledSuit());
    // Spades go last: they are considered only when the hand holds nothing else.
    const CardSet choices = followers.orElse(hand - allSpades);
    if (choices.empty()) return hand.lowest();

    const bool isUnderSpade = (trick.cards() & allSpades).any() && (choices & allSpades).empty();
    if (isUnderSpade && !deal.isLastToPlay()) return highestRanked(choices);
    // Holding 5, 9 and king under a queen, it sheds the 9.
    return highestRanked(below(choices, trick.highestOfLedSuit()).orElse(choices));
}

}  // namespace

double estimateWithSpades(CardSet hand) {
    const int aces = (hand & CardSet::of(Rank::Ace)).size();
    const int kings = (hand & CardSet::of(Rank::King)).size();
    // Three spades count 0, not -1, and six count 2.
    const int longSpades = std::max((hand & allSpades).size() - ordinarySpadeCount, 0);
    return aces + 2 * kings + longSpades + (hand.contains(Card(Suit::Spades, Rank::Queen)) ? 0.5 : 0.0);
}

Card throwBotCard2(const Deal& deal, Seat /*ownSeat*/, Chance /*chance*/) {
    if (deal.cardsOnDesk.empty()) return searchForBigCard(deal);
    const Seat seat = deal.mover();
    // A declaration of 0 is met from the start, so such a bot plays to lose at once.
    const bool hasMadeIt = deal.playersTempPoints[seat] >= deal.auction.playerIhaleDatas[seat];
    return hasMadeIt ? playToLose(deal, deal.hand(seat)) : playToWin(deal, deal.hand(seat));
}

}  // namespace vantorra
