/*
 * Takes the player off a table and settles what becomes of his game. Each exit goes through
 * onBackToLobby, which closes the table, keeps or drops the game that was running, leaves the room
 * and then tells the observer and the hooks; notices come after it. The snapshot is the shared
 * state: it decides whether a player who is sent away goes on alone or looks for another table.
 */
#include "table/TableExit.h"

#include "account/AccountDataScript.h"
#include "account/FireBaseManager.h"
#include "platform/services/RoomClient.h"
#include "rules/VariantRules.h"
#include "table/StoredGame.h"
#include "table/TableHooks.h"
#include "table/TableObserver.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

namespace vantorra {
namespace {

/// A player who has had this many room errors gets no more refunds.
constexpr int mostRefunds = 50;

const char* eventOf(RoomError error) {
    switch (error) {
        case RoomError::NoBid: return "error_ihale_timer";
        case RoomError::NoTrump: return "error_koz_timer";
        case RoomError::NoCard: return "error_throw_card_timer";
        case RoomError::NoExchange: return "error_changeCards";
        case RoomError::NoGameToResume: return "error_reconnectAlone";
        case RoomError::NoSuchCard: return "error_cardIDError";
        case RoomError::NoExchangeOpen: return "error_gommeliCardChange";
    }
    // Reached only by a number that is no enumerator, since each enumerator returns above.
    return "";
}

}  // namespace

TableExit::TableExit(const TableServices& services, const TableHooks& tableHooks, const TableObserver& observer,
                     TableExitHooks hooks)
    : rooms_(services.rooms),
      account_(services.account),
      firebase_(services.firebase),
      ui_(services.ui),
      random_(services.random),
      tableHooks_(tableHooks),
      observer_(observer),
      hooks_(std::move(hooks)) {}

void TableExit::onBackToLobby(bool delete_room_name) {
    std::optional<SavedGame> game = hooks_.closeTable();
    if (!delete_room_name) {
        saveGameStateForPlayingAlone(game);
    } else if (!hooks_.isCreateNewRoomForResumeAlone()) {
        // Must come before leaveRoom, because giveUp asks whether the client is still in the room.
        // When the hook answers true, the remembered room and the snapshot are left as they are.
        giveUp(game.has_value());
    }
    account_.remote.GAME_START_COIN = account_.remote.MIN_START_COIN;
    rooms_.leaveRoom();
    ui_.close();
    observer_.left(delete_room_name);
    tableHooks_.onLeftTable(delete_room_name);
}

void TableExit::onRoomClosedWarning(bool areAllPlayersLeft) {
    onBackToLobby(true);
    if (areAllPlayersLeft) {
        ui_.notices().showOthersLeft();
    } else {
        ui_.notices().showRoomClosed();
    }
}

void TableExit::onRoomErrorWhenNoMove(RoomError error, const VariantRules& rules) {
    // Stays empty, not 0, when nothing is refunded, so the notice can tell the two apart. An error
    // count of 49 still brings a refund, 50 does not. It is worked out before onBackToLobby, which
    // sets GAME_START_COIN back to the minimum.
    std::optional<int> refund;
    if (account_.profile.NUM_GAME_ERROR < mostRefunds) {
        refund = rules.roomErrorRefund(account_.remote.GAME_START_COIN);
        account_.SaveCoinState(*refund, true);
    }
    observer_.roomError(static_cast<int>(error), refund.value_or(0));
    hooks_.closeTable();  // Beforehand, so that the game does not count as one he has walked out of.
    onBackToLobby(true);
    ui_.notices().showRoomError(refund);
    firebase_.setFirebaseCustomEvent(eventOf(error));
    account_.record.increaseNumOfError();
}

void TableExit::kickForIdling() {
    onBackToLobby(true);
    ui_.notices().showKickedForIdling();
}

void TableExit::leaveForLackOfCoins() {
    onBackToLobby(true);
    tableHooks_.showNeedMoreCoins();
}

void TableExit::onKickPlayer() {
    if (snapshot) {
        account_.rememberedRoom.pointAtMissingRoom(account_.profile.PLAYFAB_ID, random_);
        // Passing false keeps giveUp from clearing the snapshot. If closeTable answers no running
        // game, the old snapshot stays.
        return onBackToLobby(false);
    }
    tableHooks_.onSentAway();
    onRoomClosedWarning(false);
    tableHooks_.SearchTable();
}

/// A rejoiner has paid for the game that he holds, so he does not lose it with the room.
void TableExit::onKickPlayersToJoinAnotherRoom() {
    if (snapshot) return onKickPlayer();
    onRoomClosedWarning(false);
}

void TableExit::keep(const SavedGame& game) {
    if (account_.rememberedRoom.name()) account_.rememberedRoom.keepGame(storedGameText(game));
}

/// The room is remembered from the moment the stake is paid; before that there is nothing to lose.
void TableExit::saveGameStateForPlayingAlone(const std::optional<SavedGame>& game) {
    if (!game || !account_.rememberedRoom.name()) return;
    snapshot = game;
    keep(*game);
}

void TableExit::giveUp(bool wasRunning) {
    account_.rememberedRoom.forget();
    snapshot.reset();
    // After a room error the table was closed beforehand, so wasRunning is false and nothing is
    // saved here.
    if (wasRunning && rooms_.inRoom()) account_.SavePlayerState(0, false, true, 0, 0);
}

}  // namespace vantorra
