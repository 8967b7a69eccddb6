#include "rules/LegalCards.h"

namespace vantorra {
namespace {

CardSet legalLeads(CardSet hand, Trump trump, bool isKozAtildi) {
    return isKozAtildi ? hand : (hand - CardSet::of(trump)).orElse(hand);
}

}  // namespace

CardSet legalCards(CardSet hand, const Trick& trick, Trump trump, bool isKozAtildi) {
    if (trick.empty()) return legalLeads(hand, trump, isKozAtildi);
    const CardSet led = CardSet::of(trick.ledSuit());
    const CardSet trumps = CardSet::of(trump);
    const CardSet bound = (hand & led).orElse(hand & trumps).orElse(hand);
    // Only cards of the winning card's suit are above it, so a trumped trick frees those who follow suit.
    const CardSet winningSuit = (trick.cards() & trumps).any() ? trumps : led;
    return (bound & winningSuit).numberedAbove((trick.cards() & winningSuit).highest()).orElse(bound);
}

CardSet legalCardsFollowingSuit(CardSet hand, const Trick& trick, Trump trump, bool isKozAtildi) {
    if (trick.empty()) return legalLeads(hand, trump, isKozAtildi);
    return hand.inSuit(trick.ledSuit()).orElse(hand);
}

}  // namespace vantorra
