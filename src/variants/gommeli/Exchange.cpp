/*
 * Checks, completes and carries out the exchange of hand slots for the left-over cards. The
 * functions that choose slots share SlotPicker, which keeps them distinct; exchangeCards relies on
 * that, and pairs each slot with the left-over card at the same index.
 */
#include "variants/gommeli/Exchange.h"

namespace vantorra {
namespace {

constexpr CardSet lowCards = CardSet::ofRanks(Rank::Two, Rank::Eight);

/// Collects slots until there are four, ignoring any that it has already.
class SlotPicker {
public:
    void pick(int slot) {
        const auto end = slots_.begin() + count_;
        if (!isFull() && std::find(slots_.begin(), end, slot) == end) slots_[count_++] = slot;
    }
    int count() const { return count_; }
    bool isFull() const { return count_ == leftOverCount; }
    const ExchangeSlots& slots() const { return slots_; }

private:
    ExchangeSlots slots_{};
    int count_ = 0;
};

}  // namespace

std::optional<ExchangeSlots> exchangeFromSlots(std::span<const int> slots) {
    if (slots.size() != leftOverCount) return std::nullopt;
    SlotPicker picker;
    for (const int slot : slots) {
        // A slot that is out of range or repeated leaves the picker short: 1, 2, 2, 5 gives only
        // three, and the result is empty.
        if (slot >= 0 && slot < maxHandSize) picker.pick(slot);
    }
    return picker.isFull() ? std::optional(picker.slots()) : std::nullopt;
}

ExchangeSlots topUpExchange(std::span<const int> selected) {
    SlotPicker picker;
    for (const int slot : selected) picker.pick(slot);
    // Slots picked already are passed over. If only the last one was selected, the three before it
    // are added.
    for (int slot = maxHandSize - 1; !picker.isFull(); --slot) picker.pick(slot);
    return picker.slots();
}

ExchangeSlots botExchange(const Deal& deal) {
    const CardSet hand = deal.hand(deal.declarer());
    SlotPicker picker;
    for (const Card card : (hand & lowCards) - CardSet::of(deal.koz)) picker.pick(hand.indexOf(card));
    for (int slot = picker.count(); !picker.isFull(); ++slot) picker.pick(slot);
    return picker.slots();
}

void exchangeCards(Deal& deal, const ExchangeSlots& slots) {
    Hand& hand = deal.playerCards[deal.declarer()];
    // The changes are collected in a copy, because erasing from the hand itself could shift the
    // cards that later slots refer to. An empty slot is skipped along with its left-over card.
    CardSet cards = hand.cards();
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (const auto givenUp = hand.at(slots[index])) {
            cards.erase(*givenUp);
            cards.insert(deal.lastFourCards[index]);
        }
    }
    hand = Hand(cards);
}

}  // namespace vantorra
