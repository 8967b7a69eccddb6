#pragma once

#include "rules/Trick.h"

namespace vantorra {

// In both rules a trump may be led only once trump is broken, or from a hand of nothing else.

/// The cards that `hand` may add to `trick`: follow suit and beat it, else trump and over-trump.
CardSet legalCards(CardSet hand, const Trick& trick, Trump trump, bool isKozAtildi);

/// The cards that `hand` may add to `trick` where following suit is the only duty.
CardSet legalCardsFollowingSuit(CardSet hand, const Trick& trick, Trump trump, bool isKozAtildi);

}  // namespace vantorra
