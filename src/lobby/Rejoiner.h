#pragma once

#include "platform/engine/Tasks.h"
#include "platform/services/RoomListener.h"

namespace vantorra {

class AccountDataScript;
class FireBaseManager;
class LobbyNotices;
class Matchmaker;
class PhotonCommonGame;
class RoomClient;
class WaitingRoom;
struct LobbyHooks;
struct LobbyState;

/// Takes a player who dropped out back to his match or, when its room is gone, to a room where he ends it alone.
class Rejoiner final : public RoomListener {
public:
    Rejoiner(Engine& engine, RoomClient& rooms, AccountDataScript& account, FireBaseManager& firebase,
             PhotonCommonGame& table, Matchmaker& matchmaker, WaitingRoom& waitingRoom, LobbyNotices& notices,
             LobbyState& state, const LobbyHooks& hooks);

    /// Asks for the remembered room. False when no match is waiting for the player.
    bool rejoinRememberedRoom();
    /// Any join by name that came to nothing ends here, a rejoin or not.
    void onJoinFailed();
    /// Drops a room creation that still waits.
    void cancel() { tasks_.stopAll(); }

private:
    void onJoinRoomFailed(wire::Refusal) override { onJoinFailed(); }
    void onCreateRoomFailed(wire::Refusal refusal) override;

    void CreateRoomForReconnectedAlone();
    void createAloneRoom();
    void giveUp();

    RoomClient& rooms_;
    AccountDataScript& account_;
    FireBaseManager& firebase_;
    PhotonCommonGame& table_;
    Matchmaker& matchmaker_;
    WaitingRoom& waitingRoom_;
    LobbyNotices& notices_;
    LobbyState& state_;
    const LobbyHooks& hooks_;
    Tasks tasks_;

    int creationAttempts_ = 0;
};

}  // namespace vantorra
