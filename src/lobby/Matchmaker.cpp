/*
 * Turns a wish to play into room requests and handles the replies to them. Quick play, a new table
 * and a join by name pass through `whenOnMaster`, which runs them at once or keeps them until the
 * master server is reached. When quick play finds no table, `onRandomJoinFailed` opens one through
 * `createRoom`. Replies that arrive after the player has left are dropped by testing
 * `isInGameScreen`. A failed join by name is handled in `Rejoiner`, and so is a failed room for a
 * match resumed alone.
 */
#include "lobby/Matchmaker.h"

#include "account/AccountDataScript.h"
#include "account/FireBaseManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyState.h"
#include "lobby/WaitingRoom.h"
#include "lobby/view/LobbyNotices.h"
#include "platform/services/RoomClient.h"
#include "table/PhotonCommonGame.h"

namespace vantorra {

Matchmaker::Matchmaker(Engine& engine, Random& random, RoomClient& rooms, AccountDataScript& account,
                       FireBaseManager& firebase, const LocalizationManager& texts, PhotonCommonGame& table,
                       WaitingRoom& waitingRoom, LobbyNotices& notices, LobbyState& state, const LobbyHooks& hooks)
    : random_(random),
      rooms_(rooms),
      account_(account),
      firebase_(firebase),
      texts_(texts),
      table_(table),
      waitingRoom_(waitingRoom),
      notices_(notices),
      state_(state),
      hooks_(hooks),
      tasks_(engine) {}

bool Matchmaker::checkPlayerProperties(std::string_view operation) {
    if (table_.isPhotonPlayerPropertiesSaved()) return true;
    firebase_.setFirebaseCustomEvent("error_photonPlayerPropertiesNotReady_" + std::string(operation));
    account_.UpdatePhotonCustomProperties();
    notices_.showPingWarning();
    return false;
}

void Matchmaker::JoinRandomRoom(GameMode mode) {
    // The checks sit inside the request, so they judge the properties and coins at the moment of
    // asking, which can be long after the tap.
    whenOnMaster([this, mode] {
        if (!checkPlayerProperties("random")) return;
        giveUpAloneGame();
        const int balance = account_.profile.BC_COIN;
        // A balance equal to the minimum is enough: with a minimum of 100, 99 coins bring up the
        // notice and 100 go on.
        if (balance < account_.remote.MIN_START_COIN) return notices_.showNeedMoreCoins();
        waitingRoom_.openGamePanel(mode, WaitingRoom::Status::WaitingForPlayers, true);
        rooms_.joinRandomRoom(quickPlayQuery(mode, balance, account_.remote, texts_));
    });
}

void Matchmaker::createTable(const TableTerms& terms) {
    whenOnMaster([this, terms] {
        giveUpAloneGame();
        waitingRoom_.openGamePanel(terms.mode, WaitingRoom::Status::WaitingForPlayers, true);
        createRoom(terms);
    });
}

void Matchmaker::joinTable(const std::string& roomName, JoinSource source) {
    giveUpAloneGame();
    // This comes before the flags are set, because `PhotonLobbyScript::onLeftTable`, which follows
    // the leaving of a table, clears both of them and cancels waiting requests.
    if (state_.isInGameScreen) table_.onBackToLobby(true);
    state_.isInGameScreen = true;
    state_.isConnectedFromSearch = source == JoinSource::Search;
    if (state_.isConnectedFromSearch) {
        notices_.showReconnecting();
    } else {
        waitingRoom_.openGamePanel(table_.gameMode, WaitingRoom::Status::WaitingForPlayers, true);
    }
    whenOnMaster([this, roomName] { rooms_.joinRoom(roomName); });
}

void Matchmaker::createRoom(const TableTerms& terms) {
    waitingRoom_.adopt(terms);
    // Kept as a member, since `onCreatedRoom` sets the same properties once the room exists.
    roomOption_ = roomOption(terms, account_.remote, texts_);
    rooms_.createRoom(terms.isPrivate ? privateRoomName(account_.profile.PLAYFAB_ID, random_) : "", roomOption_);
}

void Matchmaker::onRandomJoinFailed(wire::Refusal) {
    if (!state_.isInGameScreen) return;
    if (hooks_.isTournamentModeActive()) return hooks_.onFacebookLogout(true, {});
    createRoom({.mode = table_.gameMode, .stake = quickPlayStake(account_.profile.BC_COIN, account_.remote)});
}

void Matchmaker::onCreatedRoom() {
    if (!state_.isInGameScreen || hooks_.isTournamentModeActive()) return;
    rooms_.setRoomProperties(roomOption_.properties);
    hooks_.onCreatedRoom();
}

void Matchmaker::onCreateRoomFailed(wire::Refusal) {
    if (!state_.isInGameScreen || table_.isCreateNewRoomForResumeAlone) return;
    firebase_.setFirebaseCustomEvent("error_OnPhotonCreateRoomFailed");
    table_.onBackToLobby(false);
    notices_.showTableNotCreated();
}

void Matchmaker::whenOnMaster(std::function<void()> request) {
    // Even a request that can run at once drops the waiting one, which would otherwise fire later
    // and pull the player to another table.
    cancel();
    if (rooms_.isOnMaster()) return request();
    tasks_.start().when([this] { return rooms_.isOnMaster(); }, std::move(request));
}

void Matchmaker::giveUpAloneGame() {
    table_.isCreateNewRoomForResumeAlone = false;
    table_.forgetAloneGame();
}

}  // namespace vantorra
