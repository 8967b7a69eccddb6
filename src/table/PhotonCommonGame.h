#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/GameMode.h"
#include "rules/Seat.h"
#include "rules/Slot.h"
#include "table/TableExit.h"
#include "table/TableHooks.h"
#include "table/TableObserver.h"
#include "table/TableStatus.h"

namespace vantorra {

class PhotonInGameScript;
class Table;

/// Why a room has been joined.
enum class Arrival { NewTable, Rejoin, ResumeAlone };

/// The table as the rest of the client sees it: knows the variants, sets a `Table` up for each room that is joined, and
/// passes on to it what the lobby and the screen ask for.
class PhotonCommonGame {
public:
    explicit PhotonCommonGame(const TableServices& services);
    ~PhotonCommonGame();

    void addVariant(std::unique_ptr<PhotonInGameScript> script);

    /// Makes `mode` the game of the next table, and lays the screen out for it.
    void setRoomMode(GameMode mode);
    /// A room of `gameMode` has been joined: sets a fresh table up, in which the master of a new table takes a seat.
    /// The table may be left again before this returns.
    void SetNewRoom(Arrival arrival);
    /// Starts the match, or its next deal, if this client is the one to do it.
    void InGameScriptStartNewGame();
    void SetReadyWhenGameFinish();

    /// The seat that this player held when the room's match began.
    std::optional<Seat> getReconnectedPlayerSeatID() const;
    /// Takes that seat back, works out who else still sits, and waits for the table's state.
    void onPlayerReconnected();

    /// The game that this player dropped out of, if one is held.
    struct AloneGame {
        GameMode alone_game_mode;
        int alone_game_start_coin;
        Seat alone_player_seat_number;
    };
    std::optional<AloneGame> aloneGame() const;
    void forgetAloneGame();
    /// Holds the game that the device kept, as if the player had just dropped out of it. Once at start-up, after the
    /// variants are added.
    void recallStoredGame();
    /// Publishes the seats of the new room, and goes on with that game against bots.
    void sendAloneResumeGame();

    /// Every way off a table, or off the way to one. Without `delete_room_name` the player may come back.
    void onBackToLobby(bool delete_room_name);
    /// The leave button and the back key: asks first while a match runs.
    void onBackToLobbyButtonClick();
    /// Leaves for good, and says why.
    void onRoomClosedWarning(bool areAllPlayersLeft);

    /// Whether the own player's properties are published, as they must be before he joins a table.
    bool isPhotonPlayerPropertiesSaved() const;

    /// Empty while no table is entered.
    std::optional<TableStatus> status() const;
    /// Empty while this player has no seat.
    std::optional<Seat> PlayerSeatNumber() const;
    /// Where a seat is drawn, and the reverse. Empty without an own seat, or for what this table does not have.
    std::optional<Slot> getRelativeSeatPlanMap(Seat seat) const;
    std::optional<Seat> getSeatPlanMap(Slot slot) const;
    /// The backend id of the player in a seat; empty for a free seat or a bot.
    std::optional<std::string> playerAt(Seat seat) const;
    /// Keeps the gift shown at a seat, for those who rejoin.
    void setPlayerGiftIndex(Seat seat, int giftID);

    TableHooks hooks;
    TableObserver observer;

    // Set by the lobby.
    GameMode gameMode = GameMode::Ihaleli;
    int finishNum = 3;
    /// The game that is held is about to go on in a room of its own.
    bool isCreateNewRoomForResumeAlone = false;

private:
    /// Null for a mode that nobody plays.
    const PhotonInGameScript* scriptOf(GameMode mode) const;
    std::optional<SavedGame> closeTable();

    TableServices services_;
    std::vector<std::unique_ptr<PhotonInGameScript>> scripts_;
    TableExit exit_;
    std::unique_ptr<Table> table_;
    /// A table is mostly left from within one of its own calls, so it lives on until the next one is set up.
    std::unique_ptr<Table> closedTable_;
};

}  // namespace vantorra
