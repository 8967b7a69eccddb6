#pragma once

#include "lobby/TableTerms.h"
#include "platform/engine/Tasks.h"

namespace vantorra {

class AccountDataScript;
class LobbyScreen;
class PhotonCommonGame;
class RoomClient;
class UIManagerIhaleliIhalesizEsli;
struct LobbyHooks;
struct LobbyState;

/// The table before its match: its screen, its terms, and the master's countdown to the start.
class WaitingRoom {
public:
    enum class Status { WaitingForPlayers, Starting };

    WaitingRoom(Engine& engine, const RoomClient& rooms, AccountDataScript& account, PhotonCommonGame& table,
                UIManagerIhaleliIhalesizEsli& tableScreen, LobbyScreen& lobbyScreen, LobbyState& state,
                const LobbyHooks& hooks);

    /// Puts the empty table of `mode` in the lobby's place.
    void openGamePanel(GameMode mode, Status roomStatus, bool isInvitationButton);
    void showStatus(Status roomStatus);
    /// Makes these the stake, the length and the privacy of the table.
    void adopt(const TableTerms& terms);
    /// A private table never starts by itself.
    bool isPrivateRoom() const { return isPrivateRoom_; }

    /// Counts from the beginning. Only the master counts.
    void startGameStartTimer();
    void StopGameStartTimer();
    bool isNewGameTimerFinished() const { return isNewGameTimerFinished_; }
    void onStartGameButtonClicked();

    /// Nothing of one table reaches the next.
    void reset();

private:
    void GameStartTimer();

    const RoomClient& rooms_;
    AccountDataScript& account_;
    PhotonCommonGame& table_;
    UIManagerIhaleliIhalesizEsli& tableScreen_;
    LobbyScreen& lobbyScreen_;
    LobbyState& state_;
    const LobbyHooks& hooks_;
    Tasks tasks_;

    int gameStartTimer = 0;
    bool isNewGameTimerFinished_ = false;
    bool isPrivateRoom_ = false;
};

}  // namespace vantorra
