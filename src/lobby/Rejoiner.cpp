/*
 * Asks for the room of an interrupted match and, when the join fails, continues in a private room
 * if the table still holds a game to finish alone. `onJoinFailed` makes that choice and records it
 * in `isCreateNewRoomForResumeAlone`, the flag by which `onCreateRoomFailed` here and the one in
 * `Matchmaker` tell whose failure it is. Creation waits for the master server and is tried a
 * limited number of times before `giveUp` drops the match.
 */
#include "lobby/Rejoiner.h"

#include "account/AccountDataScript.h"
#include "account/FireBaseManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyState.h"
#include "lobby/Matchmaker.h"
#include "lobby/WaitingRoom.h"
#include "lobby/view/LobbyNotices.h"
#include "platform/services/RoomClient.h"
#include "table/PhotonCommonGame.h"

namespace vantorra {
namespace {

constexpr int mostCreationAttempts = 5;
constexpr auto creationTask = "CreateRoomForReconnectedAlone";

}  // namespace

Rejoiner::Rejoiner(Engine& engine, RoomClient& rooms, AccountDataScript& account, FireBaseManager& firebase,
                   PhotonCommonGame& table, Matchmaker& matchmaker, WaitingRoom& waitingRoom, LobbyNotices& notices,
                   LobbyState& state, const LobbyHooks& hooks)
    : rooms_(rooms),
      account_(account),
      firebase_(firebase),
      table_(table),
      matchmaker_(matchmaker),
      waitingRoom_(waitingRoom),
      notices_(notices),
      state_(state),
      hooks_(hooks),
      tasks_(engine) {}

bool Rejoiner::rejoinRememberedRoom() {
    account_.rememberedRoom.checkTimeForReconnecting();
    const auto roomName = account_.rememberedRoom.name();
    if (!roomName) return false;
    // Off the master server nothing can be asked; the lobby is entered again on arrival there.
    if (!tasks_.isRunning(creationTask) && rooms_.joinRoom(*roomName)) {
        // A quick play or join still waiting would otherwise go out after this one and compete
        // with it.
        matchmaker_.cancel();
        state_.isReconnecting = true;
        notices_.showReconnecting();
    }
    // True even when nothing could be asked, so that `ShowPanel` opens no wheel or offer in front
    // of a match still to be resumed.
    return true;
}

void Rejoiner::onJoinFailed() {
    notices_.hideReconnecting();
    if (!state_.isInGameScreen && !state_.isReconnecting) return;
    // An ordinary join by name that fails has neither flag set, so a leftover alone game is not
    // taken up.
    const bool goesOnAlone = (state_.isReconnecting || table_.isCreateNewRoomForResumeAlone) && table_.aloneGame();
    table_.isCreateNewRoomForResumeAlone = goesOnAlone;
    if (!goesOnAlone) account_.rememberedRoom.forget();
    state_.isReconnecting = false;
    if (state_.isInGameScreen || rooms_.inRoom()) table_.onBackToLobby(false);

    hooks_.onJoinFailed();
    if (goesOnAlone) {
        creationAttempts_ = 0;
        CreateRoomForReconnectedAlone();
    } else {
        notices_.showTableClosed();
    }
}

void Rejoiner::onCreateRoomFailed(wire::Refusal) {
    if (!state_.isInGameScreen || !table_.isCreateNewRoomForResumeAlone) return;
    // The count is raised before each request, so requests 1 to 4 are followed by another when
    // they fail, and the failure of the fifth gives up.
    if (creationAttempts_ < mostCreationAttempts) {
        CreateRoomForReconnectedAlone();
    } else {
        giveUp();
    }
}

void Rejoiner::CreateRoomForReconnectedAlone() {
    tasks_.restart(creationTask).when([this] { return rooms_.isOnMaster(); }, [this] { createAloneRoom(); });
}

void Rejoiner::createAloneRoom() {
    // The alone game can have been forgotten during the wait, as `Matchmaker` does when the player
    // picks another table.
    const auto game = table_.aloneGame();
    if (!game) return;
    if (!table_.isPhotonPlayerPropertiesSaved()) {
        firebase_.setFirebaseCustomEvent("error_photonPlayerPropertiesNotReady_reconnectedAlone");
        hooks_.onFacebookLogout(false, {});
        return;
    }
    ++creationAttempts_;
    waitingRoom_.openGamePanel(game->alone_game_mode, WaitingRoom::Status::Starting, false);
    matchmaker_.createRoom({.mode = game->alone_game_mode,
                            .stake = game->alone_game_start_coin,
                            .isPrivate = true,
                            .isChatEnabled = true});
}

void Rejoiner::giveUp() {
    firebase_.setFirebaseCustomEvent("error_OnPhotonCreateRoomFailed");
    table_.isCreateNewRoomForResumeAlone = false;
    table_.forgetAloneGame();
    // Otherwise the next `ShowPanel` could try to rejoin the same room.
    account_.rememberedRoom.forget();
    table_.onBackToLobby(false);
    notices_.showTableNotCreated();
}

}  // namespace vantorra
