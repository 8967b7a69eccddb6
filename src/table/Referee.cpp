/*
 * Rules on an incoming move from the game, the move and its sender alone, and changes none of
 * them. judge() drops whatever comes while no game is started, then std::visit picks the check for
 * the move's type. The checks rest on mayMove() for phase, turn and the right to act.
 */
#include "table/Referee.h"

namespace vantorra {
namespace {

Verdict applyIf(bool isRightful) {
    return isRightful ? Verdict::Apply : Verdict::Drop;
}

struct Referee {
    const GameState& game;
    const Sender& sender;

    // An empty sender.seat equals no seat, so a sender without one can pass only as the steward.
    bool mayMove(Phase phase, Seat seat) const {
        return game.phase == phase && game.mover() == seat && (sender.isSteward || sender.seat == game.playedBy(seat));
    }

    /// The steward may bid out of turn: his view of the auction then replaces everybody's.
    Verdict operator()(const BidMove& bid) const {
        return applyIf(mayMove(Phase::Auction, bid.playerID) || (game.phase == Phase::Auction && sender.isSteward));
    }

    Verdict operator()(const TrumpMove& trump) const { return applyIf(mayMove(Phase::TrumpChoice, trump.playerID)); }

    Verdict operator()(const ExchangeMove& exchange) const {
        if (game.phase != Phase::Exchange && sender.isSteward) return Verdict::NoExchangeOpen;
        return applyIf(mayMove(Phase::Exchange, exchange.playerID));
    }

    Verdict operator()(const ReceivedCard& played) const {
        const Deal& deal = game.deal;
        // When deal.turnCount() is 2, only a card sent with turnCount 3 for the current numOfhand
        // is expected. A repeated message no longer fits once the count has moved on.
        const bool isExpected = mayMove(Phase::Play, played.player) && played.turnCount == deal.turnCount() + 1 &&
                                played.numOfhand == deal.numOfhand;
        const auto card = Card::fromID(played.cardID);
        // A bad number from the steward is reported even out of turn; from others only when their
        // card was expected.
        if (!card) return isExpected || sender.isSteward ? Verdict::NoSuchCard : Verdict::Drop;
        return applyIf(isExpected && deal.hand(played.player).contains(*card));
    }
};

}  // namespace

Verdict judge(const GameState& game, const Move& move, const Sender& sender) {
    return game.isGameStarted() ? std::visit(Referee{game, sender}, move) : Verdict::Drop;
}

}  // namespace vantorra
