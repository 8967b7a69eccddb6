#pragma once

#include "rules/Deal.h"

// The new generation of Ihalesiz bots, which steer towards their own declaration.

namespace vantorra {

/// 1 for each ace, 2 for each king, a half for the queen of spades and 1 for each spade past the fourth.
double estimateWithSpades(CardSet hand);

/// Tries to win while the mover is short of his declaration, and to lose once he has made it.
Card throwBotCard2(const Deal& deal, Seat ownSeat, Chance chance);

}  // namespace vantorra
