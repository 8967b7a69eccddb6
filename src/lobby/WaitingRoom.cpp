/*
 * Runs the table screen from the moment a room is entered until its match starts. openGamePanel
 * swaps the lobby for an empty table, and adopt spreads the room's terms to the account settings,
 * the table and the top bar. The countdown then ticks once a second and ends by starting the match
 * or by offering a start button, depending on the privacy that adopt stored. reset clears the
 * countdown and the flags between tables.
 */
#include "lobby/WaitingRoom.h"

#include "account/AccountDataScript.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyState.h"
#include "lobby/view/LobbyScreen.h"
#include "platform/services/RoomClient.h"
#include "table/PhotonCommonGame.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

namespace vantorra {
namespace {

constexpr int timeToStartGame = 10;
constexpr int playersForAutomaticStart = 2;
constexpr auto countdownTask = "GameStartTimer";

const char* textKey(WaitingRoom::Status status) {
    return status == WaitingRoom::Status::Starting ? gameStartingText : "DİĞER OYUNCULAR \n BEKLENİYOR...";
}

}  // namespace

WaitingRoom::WaitingRoom(Engine& engine, const RoomClient& rooms, AccountDataScript& account, PhotonCommonGame& table,
                         UIManagerIhaleliIhalesizEsli& tableScreen, LobbyScreen& lobbyScreen, LobbyState& state,
                         const LobbyHooks& hooks)
    : rooms_(rooms),
      account_(account),
      table_(table),
      tableScreen_(tableScreen),
      lobbyScreen_(lobbyScreen),
      state_(state),
      hooks_(hooks),
      tasks_(engine) {}

void WaitingRoom::openGamePanel(GameMode mode, Status roomStatus, bool isInvitationButton) {
    // RoomArrival checks this flag when a join completes, and leaves the room if neither it nor
    // isReconnecting is set.
    state_.isInGameScreen = true;
    table_.setRoomMode(mode);
    lobbyScreen_.hide();
    tableScreen_.CleanGame();
    tableScreen_.open();
    tableScreen_.waiting().open(textKey(roomStatus), isInvitationButton);
    const PlayerProfile& profile = account_.profile;
    tableScreen_.seats().showPlayer(Slot::Bottom, {profile.LABEL_DISPLAY_NAME, profile.BC_COIN,
                                                   rooms_.localPlayer().property("FACEBOOK_ID").text()});
    hooks_.onGamePanelOpened();
}

void WaitingRoom::showStatus(Status roomStatus) {
    tableScreen_.waiting().showStatus(textKey(roomStatus));
}

void WaitingRoom::adopt(const TableTerms& terms) {
    // From here on GAME_START_COIN is this table's stake and no longer the value it held before.
    account_.remote.GAME_START_COIN = terms.stake;
    table_.finishNum = terms.deals;
    isPrivateRoom_ = terms.isPrivate;
    tableScreen_.topBar().showStake(terms.stake);
    tableScreen_.topBar().showRound(1, terms.deals);
}

void WaitingRoom::startGameStartTimer() {
    gameStartTimer = 0;
    isNewGameTimerFinished_ = false;
    tasks_.restart(countdownTask).every(1ms, 1s, [this] { GameStartTimer(); });
}

// The finished flag is left as it is, so a caller that needs it cleared uses reset or starts a new
// countdown.
void WaitingRoom::StopGameStartTimer() {
    tasks_.stop(countdownTask);
    tableScreen_.waiting().showCountdown(std::nullopt);
}

void WaitingRoom::GameStartTimer() {
    // The first tick shows 9 and the ninth shows 1. The tenth ends the countdown.
    if (++gameStartTimer < timeToStartGame) {
        tableScreen_.waiting().showCountdown(timeToStartGame - gameStartTimer);
        return;
    }
    StopGameStartTimer();
    isNewGameTimerFinished_ = true;
    const wire::Room* room = rooms_.room();
    // The room may be gone by the last tick. The countdown still counts as finished, but nothing
    // is started.
    if (!room) return;
    // A public table with two players starts by itself; one with a single player, or a private
    // table of whatever size, waits for the button.
    if (room->playerCount() < playersForAutomaticStart || isPrivateRoom_) {
        tableScreen_.waiting().showStartButton();
    } else {
        onStartGameButtonClicked();
    }
}

void WaitingRoom::onStartGameButtonClicked() {
    showStatus(Status::Starting);
    table_.InGameScriptStartNewGame();
}

void WaitingRoom::reset() {
    StopGameStartTimer();
    isNewGameTimerFinished_ = false;
    isPrivateRoom_ = false;
}

}  // namespace vantorra
