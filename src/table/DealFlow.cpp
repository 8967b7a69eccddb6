/*
 * Drives a deal through the phases kept in game_.phase: Dealing, Auction, where needed TrumpChoice
 * and Exchange, then Play, LastTrick and finally DealEnd or MatchEnd. A move enters through apply,
 * which sends it to the handler for its type. A handler either asks turns_ for the next move
 * directly or passes the view a continuation from queue_.holdUntil, so that later messages wait
 * until the view calls it. Code that sets a phase does so before it asks for the next move or
 * starts an animation, because the continuations and resumeAlone read the phase to learn where the
 * deal stands.
 */
#include "table/DealFlow.h"

#include "account/Numbers.h"
#include "rules/VariantRules.h"
#include "table/CardQueue.h"
#include "table/PhotonInGameScript.h"
#include "table/Settlement.h"
#include "table/TableDisplay.h"
#include "table/TableHooks.h"
#include "table/TableObserver.h"
#include "table/Turns.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

namespace vantorra {
namespace {

// A code that is unknown or stands for no trump becomes Diamonds, so a trump choice always ends
// with a real suit and the deal can go on.
Trump namedTrump(int koz) {
    const Trump trump = trumpFromCode(koz).value_or(Trump::None);
    return trump == Trump::None ? Trump::Diamonds : trump;
}

}  // namespace

DealFlow::DealFlow(const TableServices& services, const TableHooks& tableHooks, const TableObserver& observer,
                   const Pieces& pieces, DealFlowHooks hooks)
    : ui_(services.ui),
      tableHooks_(tableHooks),
      observer_(observer),
      script_(pieces.script),
      game_(pieces.game),
      seating_(pieces.seating),
      queue_(pieces.queue),
      logic_(pieces.logic),
      display_(pieces.display),
      turns_(pieces.turns),
      settlement_(pieces.settlement),
      hooks_(std::move(hooks)),
      recorder_(services, pieces.seating, pieces.script.traits.recordFolder) {}

void DealFlow::startNewGame(const StartNewGame& start) {
    game_.numOfPlayedGame = 1;
    game_.playersTotalPoints = {};
    startDeal(start.cards, start.ihaleOrderPlayer);
}

void DealFlow::startNewHand(const StartNewHand& start) {
    // The message carries the number of the deal that has just ended, as the dealer's own game
    // state has it, so a 3 starts deal 4. The totals are taken from the message too and replace
    // this client's own.
    game_.numOfPlayedGame = start.numOfPlayedGame + 1;
    game_.playersTotalPoints = start.playersTotalPoints;
    startDeal(start.cards, start.ihaleOrderPlayer);
}

void DealFlow::apply(const Move& move) {
    // The flag only keeps the balloon of a bid or a trump from being shown a second time; the game
    // is changed here either way, for this client's own moves as for others'.
    const bool isShownAlready = turns_.hasSentOwnMove();
    turns_.endTurn();
    observer_.moveApplied();
    std::visit(Overloaded{[&](const BidMove& bid) { onIhaleSayReceived(bid, isShownAlready); },
                          [&](const TrumpMove& trump) { onKozReceived(trump, isShownAlready); },
                          [&](const ExchangeMove& exchange) { onCardChangeReceived(exchange); },
                          [&](const ReceivedCard& card) { onCardReceived(card); }},
               move);
    hooks_.onGameChanged();
}

void DealFlow::resumeAlone() {
    turns_.leaveOwnChoicesToBots();
    // The deck is already arranged in game_.deal, so dealing is repeated from there without going
    // through startDeal.
    if (game_.phase == Phase::Dealing) return dealCards();
    // An exchange that was still to be made is left out.
    if (game_.phase == Phase::Exchange) game_.phase = Phase::Play;
    display_.showResumedDeal();
    // All cards are played in this phase and only the continuation that scores the deal was still
    // to come, so nobody has a move left to ask for.
    if (game_.phase == Phase::LastTrick) return scoreDeal();
    turns_.NextPlayerMove();
}

void DealFlow::startDeal(const Deck& deck, Seat beforeFirstSpeaker) {
    turns_.onDealStarted();
    game_.deal = script_.rules().arrangeTheCards(deck);
    // This has to follow the line above, which replaces the whole deal together with its auction.
    // The seat stored is the one before the first speaker; startIhaleScreen steps on from it.
    game_.deal.auction.ihaleOrderPlayer = beforeFirstSpeaker;
    dealCards();
}

// Shared by a fresh start and by resumeAlone, so it relies only on what game_.deal holds. The
// phase stays at Dealing until the animation's continuation opens the auction.
void DealFlow::dealCards() {
    const Seat beforeFirstSpeaker = game_.deal.auction.ihaleOrderPlayer;
    game_.phase = Phase::Dealing;
    turns_.resetIdleCount();
    recorder_.startDeal(game_.deal, beforeFirstSpeaker.next(game_.seatCount()));
    display_.showNewDeal();
    tableHooks_.closeFriendList();
    observer_.dealStarted(game_.numOfPlayedGame);
    hooks_.onGameChanged();
    // Bids that arrive during the animation wait in the queue, since the auction is opened only in
    // AfterStartAnimation.
    ui_.deal().AnimateCards(beforeFirstSpeaker.index(), queue_.holdUntil([this] { AfterStartAnimation(); }));
}

void DealFlow::AfterStartAnimation() {
    display_.showOwnHand(true);
    startIhaleScreen();
    // Only the first deal of a match has the number 1, as startNewHand counts on from there, so
    // the coins are taken once for a match and not for each deal.
    if (game_.numOfPlayedGame == 1) settlement_.DecreasePlayerCoin();
    tableHooks_.logGameStartEvent();
    hooks_.onGameChanged();
}

void DealFlow::startIhaleScreen() {
    Auction& auction = game_.deal.auction;
    auction.open(auction.ihaleOrderPlayer.next(game_.seatCount()));
    game_.phase = Phase::Auction;
    turns_.NextPlayerMove();
}

void DealFlow::onIhaleSayReceived(const BidMove& bid, bool isShownAlready) {
    Auction& auction = game_.deal.auction;
    recorder_.addBid(auction.bidding, bid.ihaleNumber);
    // A bid from somebody other than the expected speaker means that this client's auction has
    // drifted from the bidder's. The highest bid and bidder are then taken over from the message
    // before the bid itself is entered.
    if (bid.playerID != auction.speaker()) adoptAuction(bid);
    if (!isShownAlready) display_.SendIhaleBalloonToAll(bid.playerID, bid.ihaleNumber);
    display_.showBid(bid.playerID, bid.ihaleNumber);
    auction.say(bid.playerID, bid.ihaleNumber);
    // say may have ended the auction, so the flag is read only after it.
    if (auction.isIhale) {
        turns_.NextPlayerMove();
    } else {
        finishIhaleScreen();
    }
}

void DealFlow::adoptAuction(const BidMove& bid) {
    Auction& auction = game_.deal.auction;
    auction.tempMaxIhale = bid.tempMaxIhale;
    auction.tempMaxPlayer = bid.tempMaxPlayer;
    // The pass flags are taken over only where the bidding is a real auction.
    if (auction.bidding.isAuction()) auction.isClickedPass = bid.isClickedPass;
    display_.updateIhaleTexts();
}

void DealFlow::finishIhaleScreen() {
    recorder_.closeBidding();
    game_.deal.startPlay(script_.rules().fixedTrump);
    display_.showTricks();
    logic_.finishIhaleScreen();
    // With a fixed trump nobody has to choose, and play opens at once. Otherwise koz is still
    // None, and startPlay is called again from onKozReceived with the chosen suit.
    if (game_.deal.koz != Trump::None) return openPlay();
    game_.phase = Phase::TrumpChoice;
    turns_.NextPlayerMove();
}

void DealFlow::onKozReceived(const TrumpMove& move, bool isShownAlready) {
    const Trump trump = namedTrump(move.koz);
    game_.deal.startPlay(trump);
    if (!isShownAlready) display_.SendKozBalloonToAll(move.playerID, trump);
    ui_.topBar().showTrump(trump);
    settlement_.showHighContract();
    // A variant without an exchange has a null here and skips that phase.
    if (!logic_.exchange()) return openPlay();
    game_.phase = Phase::Exchange;
    turns_.NextPlayerMove();
}

void DealFlow::onCardChangeReceived(const ExchangeMove& move) {
    // Requires a variant with an exchange; onKozReceived enters the Exchange phase only after
    // testing for one.
    logic_.exchange()->onCardChangeReceived(game_.deal, move.cardsToChange, queue_.holdUntil([this] { openPlay(); }));
}

void DealFlow::openPlay() {
    game_.phase = Phase::Play;
    // When this runs as the continuation of an exchange, it takes a second hold straight away.
    // That works because the queue lifts the old hold before it calls the continuation.
    logic_.openPlay(queue_.holdUntil([this] { turns_.NextPlayerMove(); }));
}

void DealFlow::onCardReceived(const ReceivedCard& played) {
    Deal& deal = game_.deal;
    const Card card(played.cardID);
    ui_.playedCards().AddCardToOpenedCards(card);
    ui_.desk().throwCard(seating_.slotOf(played.player), card, played.turnCount);
    logic_.showCardPlayed(played.player, card);
    // Tested before deal.play, so that it sees the deal as it was without this card.
    if (!deal.isKozAtildi && isTrump(card, deal.koz)) ui_.desk().showTrumpBroken();
    // play returns a trick only when this card completes one; otherwise the next player follows
    // without any hold.
    if (const auto trick = deal.play(card)) {
        slideTheCards(*trick);
    } else {
        turns_.NextPlayerMove();
    }
}

void DealFlow::slideTheCards(const CompletedTrick& trick) {
    recorder_.addTrick(trick);
    display_.showTricks();
    // Set before the slide begins, because finishHand chooses between scoring and another trick by
    // this phase.
    if (game_.deal.isOver()) game_.phase = Phase::LastTrick;
    ui_.desk().slideTheCards(seating_.slotOf(trick.winner), queue_.holdUntil([this] { finishHand(); }),
                             logic_.fadesTrickOf(trick.winner));
    if (game_.isGameFinishScreen()) hooks_.onLastCardOfMatch();
}

void DealFlow::finishHand() {
    if (game_.phase == Phase::LastTrick) {
        scoreDeal();
    } else {
        turns_.NextPlayerMove();
    }
}

void DealFlow::scoreDeal() {
    const PerSeat<int> scores = script_.rules().scoreDeal(game_.deal);
    for (const Seat seat : seats(game_.seatCount())) {
        // The total saturates at the limits of int instead of overflowing, which matters because
        // startNewHand takes earlier totals from a message.
        game_.playersTotalPoints[seat] = saturatingAdd(game_.playersTotalPoints[seat], scores[seat]);
    }
    // The phase is settled before the observers, the display and the hooks hear of the score,
    // since onDealScored promises one of these two phases.
    game_.phase = game_.isLastDeal() ? Phase::MatchEnd : Phase::DealEnd;
    recorder_.finishDeal(game_.deal);
    observer_.dealScored({game_.numOfPlayedGame, game_.deal.playersTempPoints, scores, game_.playersTotalPoints});

    display_.showTotals();
    ui_.topBar().hideTrump();
    logic_.finishDeal();
    tableHooks_.CloseOpenedPanelsInGame();
    if (game_.phase == Phase::DealEnd) {
        showDealEnd(scores);
    } else {
        settlement_.settleMatch(script_.rules(), scores);
        tableHooks_.logGameFinishEvent();
    }
    hooks_.onGameChanged();
    // Comes last, when the totals, the settlement and the end screen are done.
    hooks_.onDealScored();
}

void DealFlow::showDealEnd(const PerSeat<int>& scores) {
    std::vector<DealRow> rows;
    for (const Seat seat : seats(game_.seatCount())) {
        // scoreDeal has already added this deal to the totals: 40 points before and 12 now give a
        // row with 12 and 52.
        rows.push_back({seating_.slotOf(seat), scores[seat], game_.playersTotalPoints[seat]});
    }
    ui_.finish().showDealEnd(game_.numOfPlayedGame, rows);
}

}  // namespace vantorra
