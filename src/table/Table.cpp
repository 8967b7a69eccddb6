/*
 * Runs one stay in a room: it holds the game, wires up the pieces that work on it, and decides
 * which events and messages are heeded. A message goes from the channel to receive(), through the
 * queue, and on to the handle() for its type, which weighs phase, seat and sender before it calls
 * on the dealer, the reception or the flow. The pieces are given the same `game_` and `seating_`,
 * so a change made by one is there for the others. After changes worth keeping, keepGame() hands
 * the running game to `exit_`.
 */
#include "table/Table.h"

#include <algorithm>

#include "account/AccountDataScript.h"
#include "platform/services/RoomClient.h"
#include "rules/VariantRules.h"
#include "table/Referee.h"
#include "table/SeatProperties.h"
#include "table/StateBlock.h"
#include "table/TableObserver.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

namespace vantorra {

// Members are built in the order in which the class declares them, and later pieces take
// references to earlier ones, so that order must not be changed lightly. Some callbacks reach
// pieces declared after their holder, as the one given to the game logic reaches `turns_`; they
// must not be called before construction is over. `finishNum` is brought into range: 0 becomes 1,
// and 20000 becomes 10000.
Table::Table(const TableServices& services, const TableHooks& hooks, const TableObserver& observer,
             const PhotonInGameScript& script, TableExit& exit, int finishNum)
    : rooms_(services.rooms),
      account_(services.account),
      ui_(services.ui),
      observer_(observer),
      script_(script),
      exit_(exit),
      game_{.finishNum = std::clamp(finishNum, 1, mostDeals), .deal = {.size = script.rules().size}},
      seating_(rooms_, game_.seatCount()),
      channel_(rooms_, services.log, script, seating_),
      queue_([this](const TableMessage& message, const Sender& sender) {
          // Picks the handle() overload by the type the message holds, so a new message type needs
          // an overload of its own.
          std::visit([&](const auto& content) { handle(content, sender); }, message);
      }),
      logic_(script.makeGameLogic({services, hooks, game_, seating_, [this] { turns_.restartMoveTimer(); }})),
      display_(services, hooks, game_, seating_, *logic_),
      reception_(services, hooks, {script, game_, seating_, channel_, exit}),
      settlement_(services, observer, game_, seating_, [this] { keepGame(); }),
      turns_(services, hooks, {script, game_, seating_, channel_, *logic_, display_, exit}),
      dealer_(services, hooks, {script, game_, seating_, channel_, exit, settlement_}),
      flow_(services, hooks, observer, {script, game_, seating_, queue_, *logic_, display_, turns_, settlement_},
            {.onLastCardOfMatch =
                 [this] {
                     dealer_.UpdateFirstSeatIds();
                     reception_.sendAwayRejoiners();
                 },
             .onDealScored = [this] { dealer_.startCountdown(); },
             .onGameChanged = [this] { keepGame(); }}) {
    // Comes last, when every piece that a message or a room event can reach has been built.
    channel_.open([this](TableMessage message, const Sender& sender) { receive(std::move(message), sender); });
    rooms_.addListener(*this);
}

Table::~Table() {
    // Closing clears the room's handlers by method name. Done again after close(), it could clear
    // those that another table has since set under the same names.
    if (isOpen_) channel_.close();
    rooms_.removeListener(*this);
}

void Table::enterAsNewcomer() {
    // The others would keep his old seat for him, while he waited to be given one.
    if (findFirstSeat(seating_.room(), rooms_.playerName(), game_.seatCount())) return exit_.onRoomClosedWarning(false);
    // The master seats himself. Anybody else gets his seat through a SeatUpdate, which is heeded
    // only from the master.
    if (rooms_.isMaster()) reception_.takeSeat(*seating_.findEmptySeat());
}

void Table::onPlayerReconnected() {
    // Marks the game as not yet known. It stays so until a StartNewHand arrives, or a move that
    // brings the state with it.
    game_.phase = Phase::Rejoining;
    seating_.readFirstSeats();
    // Nobody who came before the master is left to send him the state.
    if (!seating_.ownSeat() || rooms_.isMaster()) return exit_.onKickPlayer();
    settlement_.recallStake();
    settlement_.payOwedStake();
    reception_.showOtherSeats();
}

void Table::sendAloneResumeGame(const SavedGame& saved) {
    game_ = saved.game;
    // Must come before keepGame(), which keeps nothing while this player has no seat.
    reception_.takeSeat(saved.alone_player_seat_number);
    dealer_.UpdateFirstSeatIds();
    seating_.readFirstSeats();
    display_.redrawGifts();
    observer_.resumedAlone();
    keepGame();
    settlement_.payOwedStake();
    // A game kept between two deals has no move to wait for, so the dealer goes on with it;
    // otherwise the deal itself is taken up again.
    if (game_.phase == Phase::DealEnd) {
        dealer_.StartGame();
    } else {
        flow_.resumeAlone();
    }
}

std::optional<SavedGame> Table::close() {
    // Set first: from here on ResumeTheGame() does nothing, whatever the steps below set off.
    isOpen_ = false;
    rooms_.removeListener(*this);
    channel_.close();
    queue_.close();
    turns_.endTurn();
    dealer_.reset();
    logic_->CleanGameLogic();
    return savedGame();
}

std::optional<SavedGame> Table::savedGame() const {
    const auto ownSeat = seating_.ownSeat();
    if (!game_.isGameStarted() || !ownSeat) return std::nullopt;
    return SavedGame{script_.rules().mode, account_.remote.GAME_START_COIN, *ownSeat, game_};
}

void Table::keepGame() {
    // When no game is running nothing is passed on, so `exit_` is not told to drop what it was
    // given before.
    if (const auto game = savedGame()) exit_.keep(*game);
}

// Legal cards are worked out only in the play phase; in any other the set is empty.
TableStatus Table::status() const {
    const Deal& deal = game_.deal;
    TableStatus status{.phase = game_.phase,
                       .seatCount = game_.seatCount(),
                       .ownSeat = seating_.ownSeat(),
                       .mover = game_.mover(),
                       .isOwnMove = turns_.isInputOpen(),
                       .legalCards = game_.phase == Phase::Play ? script_.rules().validCards(deal) : CardSet(),
                       .deal = game_.numOfPlayedGame,
                       .deals = game_.finishNum,
                       .highestBid = deal.contract(),
                       .declarer = deal.declarer(),
                       .dummy = game_.dummy(),
                       .trump = deal.koz,
                       .desk = deal.cardsOnDesk,
                       .trick = deal.numOfhand,
                       .tricks = deal.playersTempPoints,
                       .totals = game_.playersTotalPoints};
    for (const Seat seat : allSeats) status.hands[seat] = deal.hand(seat);
    return status;
}

void Table::onPlayerJoined(const wire::Player& player) {
    // Once a match has begun, an arrival is the reception's matter, and the pending step is then
    // looked at again with him in the room.
    if (game_.phase != Phase::Waiting) {
        reception_.onLateArrival(player);
        return ResumeTheGame();
    }
    if (rooms_.isMaster() && dealer_.isNewPlayersWaiting()) reception_.seatNewcomers();
    dealer_.startIfEnoughPlayers();
}

void Table::onPlayerLeft(const wire::Player& player) {
    // The seat is given up first, so that ResumeTheGame() passes on the duties without the player
    // who left.
    reception_.UnsetPlayerSeatNumber(player);
    ResumeTheGame();
}

void Table::onMasterSwitched(const wire::Player&) {
    if (!rooms_.isMaster()) return;
    observer_.masterSwitched();
    // A new master who is still rejoining has nobody to get the state from. He sends a kick with
    // his own name, and handle() obeys it because a rejoining player does not count as settled.
    if (game_.phase == Phase::Rejoining) return channel_.send(KickPlayer{rooms_.playerName()});
    if (!seating_.ownSeat()) return channel_.send(KickEverybody{});
    if (dealer_.isNewPlayersWaiting()) reception_.seatNewcomers();
}

void Table::onInstantiated(const std::string& templateName, const RpcSender&) {
    if (templateName == TableDisplay::balloonTemplate) ui_.balloons().addBareCopy();
}

/// Whatever step is pending passes to whoever has the duty now.
void Table::ResumeTheGame() {
    if (!isOpen_ || !seating_.ownSeat()) return;
    turns_.onSeatingChanged();
    dealer_.resume();
}

/// A kick cannot wait: it is about who is in the room now.
void Table::receive(TableMessage message, const Sender& sender) {
    if (const auto* kick = std::get_if<KickPlayer>(&message)) return handle(*kick, sender);
    queue_.push(std::move(message), sender);
}

void Table::handle(const SeatUpdate& update, const Sender& sender) {
    // Seats change by message only before the match, and only on the master's word.
    if (!sender.isMaster || game_.phase != Phase::Waiting) return;
    reception_.onSeatUpdated(update);
    ResumeTheGame();
}

void Table::handle(const KickPlayer& kick, const Sender&) {
    // A player who has his seat and knows the game ignores a kick that names him.
    const bool isSettled = seating_.ownSeat() && game_.phase != Phase::Rejoining;
    if (kick.player_name == rooms_.playerName() && !isSettled) exit_.onKickPlayer();
}

void Table::handle(const KickEverybody&, const Sender& sender) {
    if (sender.isMaster) exit_.onKickPlayersToJoinAnotherRoom();
}

void Table::handle(const StartNewGame& start, const Sender& sender) {
    if (!sender.isSteward) return dealer_.onStartRefused(start.cards, sender);
    if (game_.phase != Phase::Waiting && game_.phase != Phase::MatchEnd) return;
    // Looked up before the first seats are read again, as that can change the answer. Both the old
    // and the new seating must have a seat for this player.
    const auto ownSeat = seating_.ownSeat();
    seating_.readFirstSeats();
    if (!ownSeat || !seating_.ownSeat()) return exit_.onRoomClosedWarning(false);
    // The last check before anything is reset, so a player who cannot pay leaves with the snapshot
    // and the dealer untouched.
    if (!settlement_.canPayStake()) return exit_.leaveForLackOfCoins();
    exit_.snapshot.reset();
    dealer_.reset();
    flow_.startNewGame(start);
    reception_.showOtherSeats();
    settlement_.showStakesTaken();
}

void Table::handle(const StartNewHand& start, const Sender& sender) {
    if (!sender.isSteward) return dealer_.onStartRefused(start.cards, sender);
    if (!seating_.ownSeat()) return exit_.onRoomClosedWarning(false);
    // Remembered now, because starting the hand can change the phase. A new hand brings all that a
    // rejoining player needs, so it is let in for him as well as at the end of a deal.
    const bool isRejoining = game_.phase == Phase::Rejoining;
    if (game_.phase != Phase::DealEnd && !isRejoining) return;
    exit_.snapshot.reset();
    seating_.onStateDelivered(sender);
    dealer_.reset();
    flow_.startNewHand(start);
    if (isRejoining) observer_.rejoined();
}

void Table::handle(const ReadyVote& vote, const Sender& sender) {
    // A vote counts only for the seat of the player who sent it.
    if (game_.phase == Phase::MatchEnd && sender.seat == vote.seat) dealer_.onReadyVote(vote);
}

void Table::handle(const MoveMessage& message, const Sender& sender) {
    if (game_.phase == Phase::Rejoining) {
        // The state is believed only if the move that came with it is valid in it. A move without
        // a state is no use yet and is dropped.
        if (!message.state || judge(*message.state, message.move, sender) != Verdict::Apply) return;
        onReconnectedPlayerResumeGame(*message.state);
    }
    // Done before the verdict, so that a dropped move is also cleared; otherwise it would stay in
    // flight and canSendBotRpc() would remain false.
    const bool isOwnMove = channel_.takeEcho(message.move, sender);
    switch (judge(game_, message.move, sender)) {
        case Verdict::Apply:
            // Whoever knows the game already does not take the state over, but notes that it has
            // been delivered.
            if (message.state) seating_.onStateDelivered(sender);
            return flow_.apply(message.move);
        case Verdict::Drop:
            if (isOwnMove) takeBackOwnMove();
            return;
        case Verdict::NoSuchCard: return exit_.onRoomErrorWhenNoMove(RoomError::NoSuchCard, script_.rules());
        case Verdict::NoExchangeOpen: return exit_.onRoomErrorWhenNoMove(RoomError::NoExchangeOpen, script_.rules());
    }
}

void Table::onReconnectedPlayerResumeGame(const GameState& state) {
    exit_.snapshot.reset();
    // Assigned into the same object, so the references that the other pieces hold now show the new
    // game.
    game_ = state;
    display_.showResumedDeal();
    display_.redrawGifts();
    keepGame();
    observer_.rejoined();
}

/// The duty changed hands while the move was on its way. The screen may have shown it already.
void Table::takeBackOwnMove() {
    // With no move due there is no turn to give back.
    if (!game_.mover()) return;
    // The dropped move never reached `game_`, so drawing from it puts the screen back before the
    // turn is opened again.
    display_.showResumedDeal();
    turns_.NextPlayerMove();
}

}  // namespace vantorra
