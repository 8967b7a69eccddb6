#pragma once

#include <functional>
#include <optional>

#include "rules/GameMode.h"
#include "table/GameState.h"
#include "table/TableServices.h"

namespace vantorra {

struct TableHooks;
struct TableObserver;
struct VariantRules;

/// Why a table was given up. The numbers are the operator's.
enum class RoomError {
    NoBid = 1,
    NoTrump = 2,
    NoCard = 3,
    NoExchange = 7,
    NoGameToResume = 8,
    NoSuchCard = 9,
    NoExchangeOpen = 10,
};

/// A running game as one of its players left it.
struct SavedGame {
    GameMode alone_game_mode;
    int alone_game_start_coin = 0;
    Seat alone_player_seat_number;
    GameState game;
};

struct TableExitHooks {
    /// Ends the table, if there is one, and answers its game if that was running.
    std::function<std::optional<SavedGame>()> closeTable;
    std::function<bool()> isCreateNewRoomForResumeAlone;
};

/// Every way off a table, and the game that a player who drops out takes with him. The table is closed when one of
/// these returns: its caller must do nothing more with it.
class TableExit {
public:
    TableExit(const TableServices& services, const TableHooks& tableHooks, const TableObserver& observer,
              TableExitHooks hooks);

    void onBackToLobby(bool delete_room_name);
    void onRoomClosedWarning(bool areAllPlayersLeft);
    void onRoomErrorWhenNoMove(RoomError error, const VariantRules& rules);
    void kickForIdling();
    void leaveForLackOfCoins();
    /// This table has no place for the player. With a game of his own he goes on alone; without, he looks for another.
    void onKickPlayer();
    void onKickPlayersToJoinAnotherRoom();

    /// Keeps the running game on the device, beside the remembered room, so that a game that dies with the process
    /// can go on alone after a restart. Nothing is kept before the stake is paid.
    void keep(const SavedGame& game);

    /// It is spent as soon as the player is in a running game again. At start-up it is the game that the last run
    /// kept, if that run died in a match.
    std::optional<SavedGame> snapshot;

private:
    void saveGameStateForPlayingAlone(const std::optional<SavedGame>& game);
    void giveUp(bool wasRunning);

    RoomClient& rooms_;
    AccountDataScript& account_;
    FireBaseManager& firebase_;
    UIManagerIhaleliIhalesizEsli& ui_;
    Random& random_;
    const TableHooks& tableHooks_;
    const TableObserver& observer_;
    TableExitHooks hooks_;
};

}  // namespace vantorra
