#pragma once

#include <optional>

#include "rules/CardSet.h"
#include "rules/Seat.h"
#include "rules/Trick.h"
#include "rules/Trump.h"

namespace vantorra {

enum class Phase {
    Waiting,    ///< For players, before the first match.
    Rejoining,  ///< Back in a running match, without its state yet.
    Dealing,
    Auction,  ///< Bids, or declarations.
    TrumpChoice,
    Exchange,
    Play,
    LastTrick,  ///< The deal's last card is in; the deal is not scored yet.
    DealEnd,
    MatchEnd,
};

/// A copy of what one client knows of its table.
struct TableStatus {
    Phase phase = Phase::Waiting;
    int seatCount = 0;
    std::optional<Seat> ownSeat;
    /// The seat whose move is due.
    std::optional<Seat> mover;
    /// That move is open for this player's taps.
    bool isOwnMove = false;
    /// What `mover` may play, in `Phase::Play`.
    CardSet legalCards;

    int deal = 0;  ///< From 1.
    int deals = 0;
    int highestBid = 0;
    Seat declarer;
    /// The seat whose open hand the declarer plays.
    std::optional<Seat> dummy;
    Trump trump = Trump::None;
    PerSeat<CardSet> hands;
    Trick desk;
    int trick = 0;  ///< From 1.
    PerSeat<int> tricks;
    PerSeat<int> totals;
};

}  // namespace vantorra
