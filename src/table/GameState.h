#pragma once

#include <optional>

#include "rules/Deal.h"
#include "table/TableStatus.h"

namespace vantorra {

inline constexpr int noGift = -1;

/// The game at a table. Every client holds the same one after the same messages, and a copy of it is all that a
/// player needs to rejoin or to go on alone.
struct GameState {
    Phase phase = Phase::Waiting;
    /// The number of the deal, from 1, and how many the match has.
    int numOfPlayedGame = 0;
    int finishNum = 1;
    PerSeat<int> playersTotalPoints;
    PerSeat<int> playerGiftIndex{{noGift, noGift, noGift, noGift}};
    /// Until the auction opens, its `ihaleOrderPlayer` is the seat before the first speaker.
    Deal deal;

    int seatCount() const { return deal.size.seatCount; }
    bool isGameStarted() const { return phase >= Phase::Dealing && phase <= Phase::DealEnd; }
    bool isLastDeal() const { return numOfPlayedGame >= finishNum; }
    /// The match's last card is in.
    bool isGameFinishScreen() const { return phase == Phase::MatchEnd || (phase == Phase::LastTrick && isLastDeal()); }

    /// The seat whose move is due.
    std::optional<Seat> mover() const {
        switch (phase) {
            case Phase::Auction: return deal.auction.speaker();
            case Phase::TrumpChoice:
            case Phase::Exchange: return deal.declarer();
            case Phase::Play: return deal.mover();
            default: return std::nullopt;
        }
    }

    /// The seat whose hand lies open.
    std::optional<Seat> dummy() const {
        const bool isOpen = deal.isPartnered && (phase == Phase::Play || phase == Phase::LastTrick);
        return isOpen ? std::optional(deal.declarer().partner()) : std::nullopt;
    }

    /// The seat that makes the moves of `seat`.
    Seat playedBy(Seat seat) const { return seat == dummy() ? deal.declarer() : seat; }
};

}  // namespace vantorra
