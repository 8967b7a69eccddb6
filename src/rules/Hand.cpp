#include "rules/Hand.h"

namespace vantorra {

Hand::Hand(CardSet cards) : cards_(cards) {
    // From the last slot back, the lowest card first: dropping the lowest card is a shorter step than finding the
    // highest, and every deal lays out every hand.
    auto slot = slots_.begin() + cards.size();
    for (CardSet rest = cards; rest.any(); rest = rest.withoutLowest()) (--slot)->emplace(rest.lowest());
}

std::optional<Hand> Hand::fromIDs(std::span<const int> cardIDs) {
    if (cardIDs.size() > maxHandSize) return std::nullopt;
    Hand hand;
    for (std::size_t slot = 0; slot < cardIDs.size(); ++slot) {
        if (cardIDs[slot] == noCardID) continue;
        const auto card = Card::fromID(cardIDs[slot]);
        if (!card || hand.cards_.contains(*card)) return std::nullopt;
        hand.cards_.insert(*card);
        hand.slots_[slot] = card;
    }
    return hand;
}

std::optional<Card> Hand::at(int slot) const {
    if (slot < 0 || slot >= maxHandSize) return std::nullopt;
    const auto card = slots_[static_cast<std::size_t>(slot)];
    return card && cards_.contains(*card) ? card : std::nullopt;
}

std::optional<int> Hand::slotOf(Card card) const {
    for (int slot = 0; slot < maxHandSize; ++slot) {
        if (at(slot) == card) return slot;
    }
    return std::nullopt;
}

}  // namespace vantorra
