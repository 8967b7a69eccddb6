/*
 * Builds up the record of one deal in an optional that startDeal fills, the calls during the deal
 * extend and finishDeal uploads. While it is empty, the later calls do nothing, so callers need
 * not know whether recording is on.
 */
#include "table/DealRecorder.h"

#include "account/AccountDataScript.h"
#include "account/FireBaseManager.h"
#include "platform/services/RoomClient.h"
#include "table/Seating.h"

namespace vantorra {

DealRecorder::DealRecorder(const TableServices& services, const Seating& seating, std::string_view folder)
    : rooms_(services.rooms),
      account_(services.account),
      firebase_(services.firebase),
      seating_(seating),
      folder_(folder) {}

void DealRecorder::startDeal(const Deal& deal, Seat firstSpeaker) {
    // Cleared first, so that no earlier deal's record lives on when recording is switched off.
    gameDataClass_.reset();
    if (account_.remote.GAME_DATA != 1) return;
    gameDataClass_ = {.game_id = seating_.room().name,
                      .which_player_starts_bidding = firstSpeaker,
                      .coin = account_.remote.GAME_START_COIN};
    // The hands are copied now, because an exchange may change them later in the deal.
    for (const Seat seat : seats(deal.size.seatCount)) gameDataClass_->hands[seat] = deal.hand(seat);
}

void DealRecorder::addBid(const Bidding& bidding, int code) {
    if (gameDataClass_) gameDataClass_->bids.push_back(bidding.isPass(code) ? 0 : code);
}

void DealRecorder::closeBidding() {
    if (gameDataClass_) gameDataClass_->bot_players = bots();
}

void DealRecorder::addTrick(const CompletedTrick& trick) {
    // The bots are noted anew with each trick, as a seat may change hands between player and bot
    // during a deal.
    if (gameDataClass_) gameDataClass_->tricks.push_back({trick, bots()});
}

void DealRecorder::finishDeal(const Deal& deal) {
    // Who is master is asked only here, at the moment of the upload, as that role can pass to
    // another client during the deal.
    if (!gameDataClass_ || !rooms_.isMaster()) return;
    if (deal.auction.bidding.isAuction()) gameDataClass_->player_who_wins_bidding = deal.declarer();
    gameDataClass_->trump = deal.koz;
    gameDataClass_->scores = deal.playersTempPoints;
    firebase_.UploadJson(folder_, gameDataClass_->game_id, toJson(*gameDataClass_));
}

PerSeat<bool> DealRecorder::bots() const {
    PerSeat<bool> isBot;
    for (const Seat seat : seats(seating_.seatCount())) isBot[seat] = seating_.isBot(seat);
    return isBot;
}

}  // namespace vantorra
