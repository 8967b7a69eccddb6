/*
 * Runs the turn of the seat to move, from working out whose duty it is to sending the move.
 * NextPlayerMove opens the turn and starts the clock; if the duty is this client's, it either
 * opens a panel for the player or starts a delayed bot task. The player's moves, and those made
 * for him when time runs out, leave through sendOwn, while bot moves go straight to the channel.
 * An engaged duty_ marks a running turn, and endTurn clears what belongs to it.
 */
#include "table/Turns.h"

#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "rules/Bots.h"
#include "rules/VariantRules.h"
#include "table/PhotonInGameScript.h"
#include "table/TableChannel.h"
#include "table/TableDisplay.h"
#include "table/TableHooks.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

namespace vantorra {
namespace {

constexpr Seconds botBidDelay = 800ms;
constexpr Seconds botExchangeDelay = 700ms;
/// How many cards are played for an idle player in one deal before he is sent away.
constexpr int remainingRight = 3;

}  // namespace

// The clock's callbacks hold this object's address, so it has to stay where it was made.
Turns::Turns(const TableServices& services, const TableHooks& hooks, const Pieces& pieces)
    : ui_(services.ui),
      random_(services.random),
      log_(services.log),
      hooks_(hooks),
      script_(pieces.script),
      game_(pieces.game),
      seating_(pieces.seating),
      channel_(pieces.channel),
      logic_(pieces.logic),
      display_(pieces.display),
      exit_(pieces.exit),
      clock_(services, {.onTimeUp = [this] { actInsteadOfPlayer(); },
                        .onNoMove = [this](RoomError error) { exit_.onRoomErrorWhenNoMove(error, script_.rules()); }}),
      tasks_(services.engine) {}

void Turns::NextPlayerMove() {
    // The turn opens and its clock runs even when another client has to move; the check below only
    // decides who acts.
    openTurn();
    // A move still on its way belongs to this turn or is about to be refused, which restarts the turn.
    if (!seating_.isOwnDuty(*duty_) || !channel_.canSendBotRpc()) return;
    if (duty_->isBot) {
        startBot();
    } else {
        askPlayer();
    }
}

void Turns::onSeatingChanged() {
    // Without a running turn there is nothing to compare. An unchanged duty keeps its clock, so
    // somebody else's coming or going gives the mover no extra time.
    if (duty_ && duty_ != dutyNow()) NextPlayerMove();
}

void Turns::restartMoveTimer() {
    if (!duty_) return;
    clock_.start(seating_.slotOf(mover()), game_.phase);
    if (game_.phase == Phase::Play) logic_.showTurn();
}

void Turns::endTurn() {
    duty_.reset();
    hasSentOwnMove_ = false;
    isInputOpen_ = false;
    // Drops a bot move or a bid panel that still waits for its delay; left alone, it would act in
    // a later turn. The count of automatic cards is not touched, as it runs over the whole deal.
    tasks_.stopAll();
    clock_.stop();
    logic_.withdrawOffer();
}

Duty Turns::dutyNow() const {
    const Seat seat = game_.playedBy(mover());
    Duty duty = seating_.dutyFor(seat);
    // Bids, trump and exchange of the own seat go to the bot, but its cards stay with the player.
    if (areOwnChoicesBots_ && seat == seating_.ownSeat() && game_.phase != Phase::Play) duty.isBot = true;
    return duty;
}

void Turns::openTurn() {
    if (duty_) endTurn();
    duty_ = dutyNow();
    restartMoveTimer();
}

void Turns::askPlayer() {
    switch (game_.phase) {
        case Phase::Auction: return askForBid();
        case Phase::TrumpChoice: return askForTrump();
        case Phase::Exchange: return askForExchange();
        default: return askForCard();
    }
}

void Turns::askForBid() {
    const auto openPanel = [this] {
        const Auction& auction = game_.deal.auction;
        openInput();
        ui_.choices().askBid(auction.lowestOpenBid(), [this](int choice) { onIhaleButtonClicked(choice); });
        if (auction.ihaleCount == 0) ui_.playTurnSound();
    };
    if (logic_.bidPanelDelay() == 0s) return openPanel();
    // The wait for the panel must not use up the player's time, so the clock stands still and
    // starts afresh when the panel opens.
    clock_.stop();
    tasks_.start("openIhalePanelForPlayer").after(logic_.bidPanelDelay(), [this, openPanel] {
        restartMoveTimer();
        openPanel();
    });
}

void Turns::onIhaleButtonClicked(int choice) {
    sendPlayerIhale(game_.deal.auction.codeFor(choice));
}

void Turns::askForTrump() {
    openInput();
    ui_.choices().askTrump([this](Trump trump) { onKozButtonClicked(trump); });
    ui_.playTurnSound();
}

void Turns::onKozButtonClicked(Trump trump) {
    ui_.balloons().removeOne();
    sendPlayerKoz(trump);
    if (logic_.hasOwnTrumpBalloon()) display_.SendKozBalloonToAll(mover(), trump);
}

void Turns::askForExchange() {
    openInput();
    logic_.exchange()->offerExchange([this] { ChangeCards(); });
}

void Turns::askForCard() {
    const Deal& deal = game_.deal;
    const CardSet legal = script_.rules().validCards(deal);
    hooks_.closeShop();
    // Silent while numOfhand is 1, and for the card that leads a trick, when turnCount() is 0.
    if (logic_.hasTurnSound() && deal.numOfhand > 1 && deal.turnCount() > 0) ui_.playTurnSound();
    // A delay means that the card is played for him. Input stays closed meanwhile, so neither a
    // tap nor the clock can send a second card.
    if (const auto delay = logic_.forcedCardDelay(legal)) {
        hooks_.CloseOpenedPanelsInGame();
        tasks_.start("throwBotCardLessDelay").after(*delay, [this, legal] { sendPlayerCard(legal.highest()); });
    } else {
        openInput();
        logic_.offerCards(legal, [this](Card card) { sendPlayerCard(card); });
    }
}

void Turns::openInput() {
    isInputOpen_ = true;
    hooks_.CloseOpenedPanelsInGame();
    // The played cards rise over the own hand, which he must see when his move comes; their button shows them again.
    ui_.playedCards().close();
}

void Turns::actInsteadOfPlayer() {
    // Input is closed once the move is sent, while a panel or forced card is still waiting, and
    // when another client or a bot has the turn. In all these cases the clock must not produce a
    // move.
    if (!isInputOpen_) return;
    switch (game_.phase) {
        case Phase::Auction: return chooseIhaleInsteadOfPlayer();
        case Phase::TrumpChoice: return chooseKozInsteadOfPlayer();
        case Phase::Exchange: log_.info("CHANGE CARDS INSTEAD OF PLAYER"); return ChangeCards();
        default: return throwCardInsteadOfPlayer();
    }
}

void Turns::chooseIhaleInsteadOfPlayer() {
    sendPlayerIhale(script_.rules().timedOutBid(game_.deal));
    ui_.notices().showTimedOut();
}

void Turns::chooseKozInsteadOfPlayer() {
    const Trump trump = botTrump();
    sendPlayerKoz(trump);
    display_.SendKozBalloonToAll(mover(), trump);
    ui_.notices().showTimedOut();
}

void Turns::throwCardInsteadOfPlayer() {
    // With a limit of 3, the first three cards that time out in a deal are played for him; the
    // fourth raises the count to 4 and sends him away with no card played. The table is closed
    // after that, hence the return.
    if (++usedBotThrow_ > remainingRight) return exit_.kickForIdling();
    sendPlayerCard(botCard());
    ui_.notices().showTimedOut();
}

/// Even the trump, which takes no thought, goes through a task: a move that already waits in the queue cancels it.
void Turns::startBot() {
    // The choice is made when the delay ends, from the game as it stands then. These moves bypass
    // sendOwn, so hasSentOwnMove_ stays false for them.
    const auto after = [this](const char* task, Seconds delay, auto choose) {
        tasks_.start(task).after(delay, [this, choose] { channel_.sendMove(choose(), game_); });
    };
    switch (game_.phase) {
        case Phase::Auction:
            return after("sayBotIhale", botBidDelay, [this] { return bidMove(script_.rules().botBid(game_.deal)); });
        case Phase::TrumpChoice:
            return after("findBotKoz", 0s, [this] { return TrumpMove{mover(), kozCode(botTrump())}; });
        case Phase::Exchange:
            return after("changeCardsForBot", botExchangeDelay, [this] {
                return ExchangeMove{mover(), logic_.exchange()->changeCardsForBotFunction()};
            });
        default: return after("throwBotCard", logic_.botCardDelay(), [this] { return cardMove(botCard()); });
    }
}

Trump Turns::botTrump() const {
    return getBotBestKoz(game_.deal.hand(mover()));
}

Card Turns::botCard() const {
    // Needs an own seat, even when the card is for a bot in another seat.
    return script_.rules().throwBotCard(game_.deal, *seating_.ownSeat(), random_);
}

void Turns::sendPlayerIhale(int code) {
    sendOwn(bidMove(code));
    display_.SendIhaleBalloonToAll(mover(), code);
}

void Turns::sendPlayerKoz(Trump trump) {
    sendOwn(TrumpMove{mover(), kozCode(trump)});
}

void Turns::sendPlayerCard(Card card) {
    sendOwn(cardMove(card));
    // Only a card from the own hand is drawn here at once. When the player moves for another seat,
    // mover() differs from his own and this step is skipped.
    if (mover() == seating_.ownSeat()) ui_.desk().throwCard(Slot::Bottom, card, game_.deal.turnCount() + 1);
}

void Turns::ChangeCards() {
    sendOwn(ExchangeMove{mover(), logic_.exchange()->chosenCards()});
}

void Turns::sendOwn(const Move& move) {
    // Input closes before the move goes out, so a late time-up finds nothing left to do. Callers
    // read mover() again after this returns, which relies on the send not having moved the game
    // on.
    isInputOpen_ = false;
    clock_.stop();
    logic_.withdrawOffer();
    channel_.sendMove(move, game_);
    hasSentOwnMove_ = true;
}

Move Turns::bidMove(int code) const {
    const Auction& auction = game_.deal.auction;
    return BidMove{mover(), code, auction.tempMaxIhale, auction.tempMaxPlayer, auction.isClickedPass};
}

Move Turns::cardMove(Card card) const {
    // The position counts from 1: with two cards already in the trick, turnCount() is 2 and this
    // card is sent as 3.
    return ReceivedCard{mover(), card.cardID(), game_.deal.turnCount() + 1, game_.deal.numOfhand};
}

}  // namespace vantorra
