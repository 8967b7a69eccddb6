#pragma once

#include "table/TableMessages.h"

namespace vantorra {

enum class Verdict {
    Apply,
    Drop,
    /// Whoever had the right to play has played a number that is no card.
    NoSuchCard,
    /// The steward has exchanged cards outside the exchange.
    NoExchangeOpen,
};

/// What becomes of a move. It rests on nothing but its arguments, so every client comes to the same verdict.
/// Whether a card is legal is the player's own client's business.
Verdict judge(const GameState& game, const Move& move, const Sender& sender);

}  // namespace vantorra
