/*
 * Reacts to the client having entered a room: it reads the room's properties into terms and then
 * takes a fresh seat, returns to a running match or resumes one alone. Flags in the lobby state
 * and on the table choose between the three. Each path adopts the terms before it calls
 * SetNewRoom, so that the stake and the number of deals are already those of this room. Tournament
 * rooms are ignored here.
 */
#include "lobby/RoomArrival.h"

#include "account/AccountDataScript.h"
#include "account/FireBaseManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyState.h"
#include "lobby/Rejoiner.h"
#include "lobby/WaitingRoom.h"
#include "lobby/view/LobbyNotices.h"
#include "platform/services/RoomClient.h"
#include "rules/Scoring.h"
#include "table/PhotonCommonGame.h"

namespace vantorra {
namespace {

using Status = WaitingRoom::Status;

}  // namespace

RoomArrival::RoomArrival(Random& random, RoomClient& rooms, AccountDataScript& account, FireBaseManager& firebase,
                         PhotonCommonGame& table, WaitingRoom& waitingRoom, Rejoiner& rejoiner, LobbyNotices& notices,
                         LobbyState& state, const LobbyHooks& hooks)
    : random_(random),
      rooms_(rooms),
      account_(account),
      firebase_(firebase),
      table_(table),
      waitingRoom_(waitingRoom),
      rejoiner_(rejoiner),
      notices_(notices),
      state_(state),
      hooks_(hooks) {}

void RoomArrival::onJoinedRoom() {
    if (hooks_.isTournamentModeActive()) return;
    // A join can complete after the player has gone back to the lobby. With neither flag set, the
    // room is given up instead of opening a table over the lobby.
    if (!state_.isInGameScreen && !state_.isReconnecting) {
        rooms_.leaveRoom();
        return;
    }
    const auto terms = readTerms(*rooms_.room());
    if (!terms) {
        firebase_.setFirebaseCustomEvent("error_OnJoinedRoom_NoGameMode");
        rejoiner_.onJoinFailed();
        return;
    }

    notices_.hideReconnecting();
    hooks_.StopTimerForDiscount();
    if (state_.isReconnecting) {
        rejoin(*terms);
    } else if (table_.isCreateNewRoomForResumeAlone) {
        resumeAlone(*terms);
    } else {
        sitDown(*terms);
    }
}

void RoomArrival::sitDown(const TableTerms& terms) {
    // This is still the minimum stake, or the chosen one for the table's creator. A joiner who cannot pay the table's
    // own stake is sent back when its match starts.
    if (account_.profile.BC_COIN < account_.remote.GAME_START_COIN) {
        table_.onBackToLobby(true);
        notices_.showCannotSit();
        return;
    }
    state_.isConnectedFromSearch = false;
    const bool isFull = rooms_.room()->playerCount() >= maxPlayersOnRoom(terms.mode);
    waitingRoom_.openGamePanel(terms.mode, isFull ? Status::Starting : Status::WaitingForPlayers, true);
    // This replaces GAME_START_COIN with the room's stake, so the balance check above has to come
    // first.
    waitingRoom_.adopt(terms);
    table_.SetNewRoom(Arrival::NewTable);
    if (rooms_.isMaster()) waitingRoom_.startGameStartTimer();
}

void RoomArrival::rejoin(const TableTerms& terms) {
    state_.isReconnecting = false;
    waitingRoom_.openGamePanel(terms.mode, Status::Starting, false);
    waitingRoom_.adopt(terms);
    table_.SetNewRoom(Arrival::Rejoin);
    if (!rooms_.inRoom()) return;
    if (table_.getReconnectedPlayerSeatID()) {
        table_.onPlayerReconnected();
    } else {
        // The match in this room is no longer the player's.
        account_.rememberedRoom.pointAtMissingRoom(account_.profile.PLAYFAB_ID, random_);
        table_.onBackToLobby(false);
    }
}

void RoomArrival::resumeAlone(const TableTerms& terms) {
    // No panel is opened: without isReconnecting, onJoinedRoom gets this far only when
    // isInGameScreen is already set.
    waitingRoom_.adopt(terms);
    table_.SetNewRoom(Arrival::ResumeAlone);
    if (rooms_.inRoom()) table_.sendAloneResumeGame();
}

std::optional<TableTerms> RoomArrival::readTerms(const wire::Room& room) {
    const auto mode = gameModeFromCode(numberIn(room.property(roomKey::mode)).value_or(-1));
    if (!mode) return std::nullopt;
    // A deal count of 0 or -3 becomes 1, as an absent one does. Chat stays unset, because it is
    // not read from the room.
    return TableTerms{.mode = *mode,
                      .stake = readStake(room.property(roomKey::stake)),
                      .deals = std::max(numberIn(room.property(roomKey::deals)).value_or(1), 1),
                      .isPrivate = numberIn(room.property(roomKey::isClosed)) == 1};
}

int RoomArrival::readStake(const wire::Value& property) {
    const auto stake = numberIn(property);
    if (!stake) {
        // Null and unreadable stakes are reported as different events, but both fall back to the
        // current GAME_START_COIN.
        firebase_.setFirebaseCustomEvent(property.isNull() ? "error_C0Null_joined" : "error_C0Exception");
        return account_.remote.GAME_START_COIN;
    }
    if (*stake < 0) firebase_.setFirebaseCustomEvent("error_negativeCoinStart");
    // A stake of -500 becomes 500. The value is widened first because the lowest int has no
    // positive counterpart in 32 bits; its magnitude, 2147483648, is clamped afterwards.
    return clampToInt(std::abs(std::int64_t{*stake}));
}

}  // namespace vantorra
