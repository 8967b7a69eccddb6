/*
 * Draws the table from the game and the seating, neither of which it changes, turning each seat
 * into its slot on the screen. A resumed deal is drawn on top of a new one: everything is cleared
 * first, and then the hand, the bids or tricks, the desk and the played cards are laid down. The
 * smaller methods redraw one part each.
 */
#include "table/TableDisplay.h"

#include "platform/services/RoomClient.h"
#include "table/GameLogicManager.h"
#include "table/Seating.h"
#include "table/TableHooks.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

namespace vantorra {

TableDisplay::TableDisplay(const TableServices& services, const TableHooks& hooks, const GameState& game,
                           const Seating& seating, GameLogicManager& logic)
    : ui_(services.ui), rooms_(services.rooms), hooks_(hooks), game_(game), seating_(seating), logic_(logic) {}

void TableDisplay::showNewDeal() {
    logic_.CleanGameLogic();
    ui_.CleanGame();
    ui_.waiting().close();
    ui_.finish().close();
    ui_.topBar().showRound(game_.numOfPlayedGame, game_.finishNum);
    // A deal can start with its trump already settled; otherwise there is none to show yet.
    if (game_.deal.koz != Trump::None) ui_.topBar().showTrump(game_.deal.koz);
    showTotals();
}

void TableDisplay::showResumedDeal() {
    showNewDeal();
    showOwnHand(false);
    // The same seats show bids during the auction and tricks after it, so only one of the two is
    // drawn.
    if (game_.phase == Phase::Auction) {
        updateIhaleTexts();
    } else {
        showTricks();
    }
    showDesk();
    for (const Card card : logic_.knownPlayedCards()) ui_.playedCards().AddCardToOpenedCards(card);
    logic_.showResumedDeal();
}

void TableDisplay::redrawGifts() {
    for (const Seat seat : seats(game_.seatCount())) {
        if (game_.playerGiftIndex[seat] != noGift) hooks_.redrawGift(seat, game_.playerGiftIndex[seat]);
    }
}

// Requires that this player has a seat.
void TableDisplay::showOwnHand(bool isAnimActive) {
    ui_.hand().showPlayerCard(game_.deal.playerCards[*seating_.ownSeat()], isAnimActive);
}

void TableDisplay::SendIhaleBalloonToAll(Seat seat, int code) {
    const Auction& auction = game_.deal.auction;
    if (!auction.bidding.isPass(code)) {
        ui_.balloons().showBid(seating_.slotOf(seat), code);
    } else if (!auction.isClickedPass[seat]) {
        // A seat that is already marked as passed gets no second balloon. The call must therefore
        // come before the pass is recorded, or the first balloon would be missing too.
        ui_.balloons().showPass(seating_.slotOf(seat));
    } else {
        return;
    }
    rooms_.instantiate(balloonTemplate);
}

void TableDisplay::SendKozBalloonToAll(Seat seat, Trump trump) {
    ui_.balloons().showTrump(seating_.slotOf(seat), trump);
}

void TableDisplay::showBid(Seat seat, int code) {
    const Auction& auction = game_.deal.auction;
    if (!auction.bidding.isPass(code)) return ui_.seats().showBid(seating_.slotOf(seat), code);
    // The holder of the highest bid can pass and still hold it, so his bid is shown along with the
    // pass.
    const auto heldBid = seat == auction.tempMaxPlayer ? std::optional(auction.tempMaxIhale) : std::nullopt;
    ui_.seats().showPass(seating_.slotOf(seat), heldBid);
}

void TableDisplay::updateIhaleTexts() {
    const Auction& auction = game_.deal.auction;
    // A forced opening is not a bid. If it is 4 and the opening seat stands at 4, nobody has bid;
    // a 5, or a 4 held by another seat, means that somebody has.
    const bool hasAnybodyBid =
        auction.tempMaxPlayer != auction.ihaleOrderPlayer || auction.tempMaxIhale != auction.bidding.forcedOpening;
    for (const Seat seat : seats(game_.seatCount())) {
        const Slot slot = seating_.slotOf(seat);
        // Without an auction every seat has a bid of its own. With one, only passes and the
        // highest bid are shown, and the other seats are left as they were.
        if (!auction.bidding.isAuction()) {
            ui_.seats().showBid(slot, auction.playerIhaleDatas[seat]);
        } else if (auction.isClickedPass[seat]) {
            ui_.seats().showPass(slot);
        } else if (seat == auction.tempMaxPlayer && hasAnybodyBid) {
            ui_.seats().showBid(slot, auction.tempMaxIhale);
        }
    }
}

void TableDisplay::showTricks() {
    for (const Seat seat : seats(game_.seatCount())) {
        ui_.seats().showTricks(seating_.slotOf(seat), game_.deal.playersTempPoints[seat], logic_.contractOf(seat));
    }
}

void TableDisplay::showTotals() {
    for (const Seat seat : seats(game_.seatCount())) {
        ui_.seats().showTotal(seating_.slotOf(seat), game_.playersTotalPoints[seat]);
    }
}

void TableDisplay::showDesk() {
    const Deal& deal = game_.deal;
    for (int turn = 0; turn < deal.turnCount(); ++turn) {
        // Cards lie in the order of play, not by seat, so the owner is found by counting on from
        // the first thrower. The place handed to the desk counts from 1.
        const Seat seat = deal.firstThrowPlayer.after(turn, game_.seatCount());
        ui_.desk().placeCard(seating_.slotOf(seat), deal.cardsOnDesk[turn], turn + 1);
    }
}

}  // namespace vantorra
