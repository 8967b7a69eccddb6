#pragma once

#include "platform/device/Random.h"
#include "sim/Player.h"

// Playing at a table by tapping. No time passes in any of these.
namespace vantorra::sim {

/// One tap towards a random legal move, if the move is his. A move may take several: a raised card, a confirmed bid.
bool tapTowardsMove(Player& player, Random& random);

/// Closes one notice or dialog that he did not ask for, if any is in reach.
bool waveAway(Player& player);

}  // namespace vantorra::sim
