#pragma once

#include "rules/Deal.h"

namespace vantorra {

/// The four distinct hand slots that the declarer gives up for the cards nobody was dealt.
using ExchangeSlots = std::array<int, leftOverCount>;

/// From the form in messages. Empty unless the numbers are four distinct slots.
std::optional<ExchangeSlots> exchangeFromSlots(std::span<const int> slots);

/// The slots that a player has `selected` (distinct, at most four), topped up with his last slots.
ExchangeSlots topUpExchange(std::span<const int> selected);

/// A bot's choice: its first low side cards, and failing those, cards from the front of its hand.
ExchangeSlots botExchange(const Deal& deal);

/// Gives the declarer `lastFourCards` and sorts his hand again. The cards he gives up leave the game.
void exchangeCards(Deal& deal, const ExchangeSlots& slots);

}  // namespace vantorra
