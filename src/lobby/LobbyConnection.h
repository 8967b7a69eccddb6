#pragma once

#include <optional>

#include "platform/device/Clock.h"
#include "platform/engine/Tasks.h"
#include "platform/services/RoomListener.h"

namespace vantorra {

class AccountDataScript;
class FireBaseManager;
class LobbyNotices;
class PhotonCommonGame;
class RoomClient;
struct LobbyHooks;
struct LobbyState;

/// Keeps the client on the room service through lost connections and pauses, and logs out when it cannot.
class LobbyConnection final : public RoomListener {
public:
    LobbyConnection(Engine& engine, const Clock& clock, RoomClient& rooms, AccountDataScript& account,
                    FireBaseManager& firebase, PhotonCommonGame& table, LobbyNotices& notices, LobbyState& state,
                    const LobbyHooks& hooks);

    bool gamePauseStatus() const { return lastPauseTime_.has_value(); }
    /// Call it before the room client is paused, so that the leave still goes out.
    void onApplicationPause(bool isPaused);
    void onApplicationQuit();
    /// A login since the retries ran out earns new ones, and makes up for an attempt that was lost while it ran.
    void onLoggedIn();

private:
    void onConnectedToMaster() override;
    void onDisconnected() override;
    void onConnectionFailed() override;
    void onUserLimitReached() override;
    void onSignInRefused() override;

    void CheckPing();
    void InvokeOnDisconnectedFromPhoton();
    void pause();
    void resume();
    bool usesChat() const;

    const Clock& clock_;
    RoomClient& rooms_;
    AccountDataScript& account_;
    FireBaseManager& firebase_;
    PhotonCommonGame& table_;
    LobbyNotices& notices_;
    LobbyState& state_;
    const LobbyHooks& hooks_;
    Tasks tasks_;

    /// Retries spent. A good connection gives none back: all the losses of a run share them.
    int max_call_counter = 0;
    /// The retries have run out; the next login connects again.
    bool isMaxCallFinished = false;
    bool pingWarningShowed = false;
    /// Set while the app is paused.
    std::optional<Time> lastPauseTime_;
};

}  // namespace vantorra
