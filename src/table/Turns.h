#pragma once

#include <optional>

#include "table/MoveClock.h"
#include "table/Seating.h"

namespace vantorra {

class GameLogicManager;
class PhotonInGameScript;
class TableChannel;
class TableDisplay;
struct TableHooks;

/// Gets the move that is due out of whoever has to make it on this client: the player, the bots, or the clock.
/// One turn sends one move, and nothing of a turn outlives it.
class Turns {
public:
    struct Pieces {
        const PhotonInGameScript& script;
        const GameState& game;
        const Seating& seating;
        TableChannel& channel;
        GameLogicManager& logic;
        TableDisplay& display;
        TableExit& exit;
    };

    Turns(const TableServices& services, const TableHooks& hooks, const Pieces& pieces);

    /// Opens the turn of the seat to move.
    void NextPlayerMove();
    /// The game goes on alone. Until the next deal's start message the bots make every choice of the deal, the own
    /// seat's included; only the own cards stay the player's.
    void leaveOwnChoicesToBots() { areOwnChoicesBots_ = true; }
    /// A deal's start message has come: the own seat is the player's again.
    void onDealStarted() { areOwnChoicesBots_ = false; }
    /// Somebody has come or gone. If the running turn is now another's to make, it starts over, time included.
    void onSeatingChanged();
    void restartMoveTimer();
    void endTurn();

    /// Automatic cards are counted for each deal.
    void resetIdleCount() { usedBotThrow_ = 0; }
    bool isInputOpen() const { return isInputOpen_; }
    /// The player has made the running turn's move, and has seen it on his screen already.
    bool hasSentOwnMove() const { return hasSentOwnMove_; }

private:
    Seat mover() const { return *game_.mover(); }
    Duty dutyNow() const;
    void openTurn();

    void askPlayer();
    void askForBid();
    void onIhaleButtonClicked(int choice);
    void askForTrump();
    void onKozButtonClicked(Trump trump);
    void askForExchange();
    void askForCard();
    void openInput();
    void actInsteadOfPlayer();
    void chooseIhaleInsteadOfPlayer();
    void chooseKozInsteadOfPlayer();
    void throwCardInsteadOfPlayer();

    void startBot();
    Trump botTrump() const;
    Card botCard() const;

    void sendPlayerIhale(int code);
    void sendPlayerKoz(Trump trump);
    void sendPlayerCard(Card card);
    void ChangeCards();
    void sendOwn(const Move& move);
    Move bidMove(int code) const;
    Move cardMove(Card card) const;

    UIManagerIhaleliIhalesizEsli& ui_;
    Random& random_;
    const Log& log_;
    const TableHooks& hooks_;
    const PhotonInGameScript& script_;
    const GameState& game_;
    const Seating& seating_;
    TableChannel& channel_;
    GameLogicManager& logic_;
    TableDisplay& display_;
    TableExit& exit_;

    MoveClock clock_;
    Tasks tasks_;
    /// Set while a turn runs.
    std::optional<Duty> duty_;
    bool areOwnChoicesBots_ = false;
    bool isInputOpen_ = false;
    bool hasSentOwnMove_ = false;
    int usedBotThrow_ = 0;
};

}  // namespace vantorra
