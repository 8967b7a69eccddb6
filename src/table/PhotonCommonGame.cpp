/*
 * Holds the one table that this client is at, and passes on to it what the lobby and the screen
 * ask for. `SetNewRoom` builds a `Table` from the script that matches `gameMode`, and `closeTable`
 * ends it and hands back the game to be saved, if there is one. While no table is entered,
 * requests to it do nothing and questions about it come back empty. A game that the player dropped
 * out of waits in `exit_.snapshot`: `recallStoredGame` can fill it from the device, and
 * `sendAloneResumeGame` uses it up.
 */
#include "table/PhotonCommonGame.h"

#include <algorithm>
#include <utility>

#include "account/AccountDataScript.h"
#include "platform/services/RoomClient.h"
#include "rules/VariantRules.h"
#include "table/SeatProperties.h"
#include "table/StoredGame.h"
#include "table/Table.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

namespace vantorra {

// The exit gets callbacks instead of values, because the table and the flag both change after
// construction.
PhotonCommonGame::PhotonCommonGame(const TableServices& services)
    : services_(services),
      exit_(services, hooks, observer,
            {.closeTable = [this] { return closeTable(); },
             .isCreateNewRoomForResumeAlone = [this] { return isCreateNewRoomForResumeAlone; }}) {}

// Defined here because the `unique_ptr` members can only delete `Table` and `PhotonInGameScript`
// where these are complete types.
PhotonCommonGame::~PhotonCommonGame() = default;

void PhotonCommonGame::addVariant(std::unique_ptr<PhotonInGameScript> script) {
    scripts_.push_back(std::move(script));
}

void PhotonCommonGame::setRoomMode(GameMode mode) {
    gameMode = mode;
    if (const PhotonInGameScript* script = scriptOf(mode)) services_.ui.setLayout(script->layout());
}

void PhotonCommonGame::SetNewRoom(Arrival arrival) {
    closeTable();
    // `closeTable` has only moved the old table here; this destroys it before the next one is
    // built. `SetNewRoom` must therefore not be called from within a method of the old table.
    closedTable_.reset();
    const PhotonInGameScript* script = scriptOf(gameMode);
    if (!script) return onRoomClosedWarning(false);
    // Taking a new table gives up the held game. The other two arrivals leave it in place.
    if (arrival == Arrival::NewTable) forgetAloneGame();
    setRoomMode(gameMode);
    services_.ui.CleanGame();
    table_ = std::make_unique<Table>(services_, hooks, observer, *script, exit_, finishNum);
    // Comes after `table_` is assigned, because entering may already lead to leaving, and
    // `closeTable` has to find the table then.
    if (arrival == Arrival::NewTable) table_->enterAsNewcomer();
}

void PhotonCommonGame::InGameScriptStartNewGame() {
    if (table_) table_->dealer().InGameScriptStartNewGame();
}

void PhotonCommonGame::SetReadyWhenGameFinish() {
    if (table_) table_->dealer().SetReadyWhenGameFinish();
}

std::optional<Seat> PhotonCommonGame::getReconnectedPlayerSeatID() const {
    if (!table_) return std::nullopt;
    const Seating& seating = table_->seating();
    return findFirstSeat(seating.room(), services_.rooms.playerName(), seating.seatCount());
}

void PhotonCommonGame::onPlayerReconnected() {
    isCreateNewRoomForResumeAlone = false;
    if (table_) table_->onPlayerReconnected();
}

std::optional<PhotonCommonGame::AloneGame> PhotonCommonGame::aloneGame() const {
    const auto& saved = exit_.snapshot;
    if (!saved) return std::nullopt;
    return AloneGame{saved->alone_game_mode, saved->alone_game_start_coin, saved->alone_player_seat_number};
}

// Clears the held game, the stored one and the flag together. If the stored one stayed,
// `recallStoredGame` could bring the game back at the next start.
void PhotonCommonGame::forgetAloneGame() {
    exit_.snapshot.reset();
    services_.account.rememberedRoom.dropGame();
    isCreateNewRoomForResumeAlone = false;
}

void PhotonCommonGame::recallStoredGame() {
    RememberedRoom& room = services_.account.rememberedRoom;
    room.checkTimeForReconnecting();
    const auto text = room.game();
    // The mode is read on its own first, since it decides which variant's script can read the
    // rest. Without a text, a mode or a matching script, the snapshot stays as it was.
    const auto mode = text ? storedGameMode(*text) : std::nullopt;
    const PhotonInGameScript* script = mode ? scriptOf(*mode) : nullptr;
    if (script) exit_.snapshot = readStoredGame(*text, *script);
}

void PhotonCommonGame::sendAloneResumeGame() {
    if (!table_) return;
    // A copy, because `forgetAloneGame` clears the snapshot on the next line. Forgetting comes
    // before the check, so a game that cannot be resumed is not offered again.
    const std::optional<SavedGame> saved = exit_.snapshot;
    forgetAloneGame();
    if (!saved || saved->alone_game_mode != gameMode) {
        return exit_.onRoomErrorWhenNoMove(RoomError::NoGameToResume, scriptOf(gameMode)->rules());
    }
    services_.account.remote.GAME_START_COIN = saved->alone_game_start_coin;
    services_.account.rememberedRoom.remember(table_->seating().room().name, saved->alone_game_start_coin);
    table_->sendAloneResumeGame(*saved);
}

void PhotonCommonGame::onBackToLobby(bool delete_room_name) {
    exit_.onBackToLobby(delete_room_name);
}

void PhotonCommonGame::onBackToLobbyButtonClick() {
    const Phase phase = table_ ? table_->status().phase : Phase::Waiting;
    const bool isInMatch = phase != Phase::Waiting && phase != Phase::MatchEnd;
    // The first press during a match only asks. A second one, while the question is still open,
    // passes this line and leaves.
    if (isInMatch && !services_.ui.notices().isAskingToLeave()) return services_.ui.notices().askToLeave();
    forgetAloneGame();
    onBackToLobby(true);
}

void PhotonCommonGame::onRoomClosedWarning(bool areAllPlayersLeft) {
    exit_.onRoomClosedWarning(areAllPlayersLeft);
}

bool PhotonCommonGame::isPhotonPlayerPropertiesSaved() const {
    const wire::Player& player = services_.rooms.localPlayer();
    return std::ranges::none_of(std::array{"DisplayName", "PLAYFAB_ID", "BC_COIN"},
                                [&](const char* key) { return player.property(key).isNull(); });
}

std::optional<TableStatus> PhotonCommonGame::status() const {
    return table_ ? std::optional(table_->status()) : std::nullopt;
}

std::optional<Seat> PhotonCommonGame::PlayerSeatNumber() const {
    return table_ ? table_->seating().ownSeat() : std::nullopt;
}

std::optional<Slot> PhotonCommonGame::getRelativeSeatPlanMap(Seat seat) const {
    // `PlayerSeatNumber` is empty without a table as well, so `table_` is not touched unless it is
    // set. At a table of three, a seat with index 3 has no slot.
    if (!PlayerSeatNumber() || seat.index() >= table_->seating().seatCount()) return std::nullopt;
    return table_->seating().slotOf(seat);
}

std::optional<Seat> PhotonCommonGame::getSeatPlanMap(Slot slot) const {
    const auto own = PlayerSeatNumber();
    return own ? seatAt(slot, *own, table_->seating().seatCount()) : std::nullopt;
}

std::optional<std::string> PhotonCommonGame::playerAt(Seat seat) const {
    return table_ ? table_->seating().playerAt(seat) : std::nullopt;
}

void PhotonCommonGame::setPlayerGiftIndex(Seat seat, int giftID) {
    if (table_) table_->setPlayerGiftIndex(seat, giftID);
}

const PhotonInGameScript* PhotonCommonGame::scriptOf(GameMode mode) const {
    const auto script = std::ranges::find(scripts_, mode, [](const auto& each) { return each->rules().mode; });
    return script == scripts_.end() ? nullptr : script->get();
}

std::optional<SavedGame> PhotonCommonGame::closeTable() {
    if (!table_) return std::nullopt;
    // Moved away before it is closed, so that whatever `close` sets off finds no table, and a
    // nested `closeTable` returns empty instead of closing twice.
    closedTable_ = std::move(table_);
    return closedTable_->close();
}

}  // namespace vantorra
