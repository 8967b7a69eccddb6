/*
 * Steps the bidding of a deal forward one turn for each call to say, once open has reset it. An
 * auction turn is recorded by bid, and moveOn then finds the next speaker, starts another lap or
 * ends it; declarations take a single lap. The speaker is derived from ihaleCount, so a turn must
 * be recorded before the count moves.
 */
#include "rules/Auction.h"

#include <algorithm>

namespace vantorra {
namespace {

void startLap(Auction& auction) {
    auction.ihaleCount = 0;
    auction.isBidIncreased = false;
}

bool isOneSeatLeft(const Auction& auction) {
    return std::ranges::count(auction.isClickedPass, true) >= auction.seatCount - 1;
}

/// Hands the turn to the next seat that is still in. False when the auction is over instead.
bool moveOn(Auction& auction) {
    do {
        ++auction.ihaleCount;
        if (auction.ihaleCount >= auction.seatCount) {
            if (!auction.isBidIncreased) return false;
            startLap(auction);
        } else if (isOneSeatLeft(auction)) {
            return false;
        }
    } while (auction.isClickedPass[auction.speaker()]);
    return true;
}

void bid(Auction& auction, Seat seat, int code) {
    if (auction.bidding.isPass(code)) {
        auction.isClickedPass[seat] = true;
    } else {
        auction.tempMaxIhale = code;
        auction.tempMaxPlayer = seat;
        // A bid on a lap's first turn needs no further lap, because the other seats answer it
        // within this one.
        if (auction.ihaleCount > 0) auction.isBidIncreased = true;
    }
    if (code == auction.bidding.highestBid) {
        ++auction.ihaleCount;
        auction.isIhale = false;
    } else {
        auction.isIhale = moveOn(auction);
    }
}

void declare(Auction& auction, Seat seat, int tricks) {
    auction.playerIhaleDatas[seat] = tricks;
    auction.isIhale = ++auction.ihaleCount < auction.seatCount;
}

}  // namespace

// The new value is built in full before it is assigned, so bidding and seatCount survive while
// passes and declarations return to their defaults.
void Auction::open(Seat firstSpeaker) {
    *this = {.bidding = bidding,
             .seatCount = seatCount,
             .isIhale = true,
             .ihaleOrderPlayer = firstSpeaker,
             .tempMaxIhale = bidding.forcedOpening,
             .tempMaxPlayer = firstSpeaker};
}

int Auction::codeFor(int choice) const {
    // Later laps also start at count 0, but by then the bid has risen. With forcedOpening 4 and
    // highestBid 13, a first choice of 14 becomes 4.
    const bool isFirstTurn = ihaleCount == 0 && tempMaxIhale == bidding.forcedOpening;
    return bidding.isPass(choice) && isFirstTurn ? bidding.forcedOpening : choice;
}

void Auction::say(Seat seat, int code) {
    if (bidding.isAuction()) {
        bid(*this, seat, code);
    } else {
        declare(*this, seat, code);
    }
}

}  // namespace vantorra
