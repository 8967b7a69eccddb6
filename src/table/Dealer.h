#pragma once

#include "platform/engine/Tasks.h"
#include "table/TableMessages.h"
#include "table/TableServices.h"

namespace vantorra {

class PhotonInGameScript;
class Seating;
class Settlement;
class TableChannel;
class TableExit;
struct TableHooks;

/// Decides when the next deal or match starts. Every client counts down and counts the votes, so that any of them can
/// take over; only the steward deals, and he sends one deck for each deal.
class Dealer {
public:
    struct Pieces {
        const PhotonInGameScript& script;
        const GameState& game;
        const Seating& seating;
        TableChannel& channel;
        TableExit& exit;
        Settlement& settlement;
    };

    Dealer(const TableServices& services, const TableHooks& hooks, const Pieces& pieces);

    /// Whether a joiner can still get a seat.
    bool isNewPlayersWaiting() const { return game_.phase == Phase::Waiting && !isNewGameRequestSent(); }

    /// Deals, if a deal can start and this client is the one to start it.
    void StartGame();
    /// The same for a button or a countdown, which also tell the operator.
    void InGameScriptStartNewGame();
    /// A public table starts by itself once it is full, or has company when its countdown is over.
    void startIfEnoughPlayers();
    /// Somebody has come or gone: catches up on a start that nobody has made.
    void resume();

    /// The countdown to the next deal or match.
    void startCountdown();
    void SetReadyWhenGameFinish();
    void onReadyVote(const ReadyVote& vote);

    /// A deal has started, or the table has been left.
    void reset();
    /// A deck has come from somebody who was not the steward when it arrived. If it is the one that this client sent,
    /// the deal is still to be started.
    void onStartRefused(const Deck& deck, const Sender& sender);

    /// The master notes who may come back to his seat.
    void UpdateFirstSeatIds();

private:
    bool isNewGameRequestSent() const { return cardDesk_.has_value(); }
    void tick();
    void showCountdown();
    void CheckIfAllPlayersReady();
    void MasterCreateNewGame();

    RoomClient& rooms_;
    AccountDataScript& account_;
    UIManagerIhaleliIhalesizEsli& ui_;
    Random& random_;
    const Log& log_;
    const TableHooks& hooks_;
    const PhotonInGameScript& script_;
    const GameState& game_;
    const Seating& seating_;
    TableChannel& channel_;
    TableExit& exit_;
    Settlement& settlement_;

    Tasks tasks_;
    /// Seconds to the next deal or match; -1 once the wait is over.
    int count_ = 0;
    PerSeat<bool> readyPlayers_;
    /// The deck that is on its way.
    std::optional<Deck> cardDesk_;
};

}  // namespace vantorra
