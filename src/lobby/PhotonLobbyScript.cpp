/*
 * Brings two events together, the end of a login and the arrival on the master server, and opens
 * the lobby once both have happened, whichever came first. `endLogin` and `onConnectedToMaster`
 * leave notes for each other in `hasLoginEnded_`, `isPanelWaiting` and `entryOnArrival_`, and
 * `ShowPanel` clears the last two. From there the player goes back to a remembered match or may
 * see a first panel. `onLeftTable` brings him back from a table, and `leaveLobby` resets the notes
 * for the next login.
 */
#include "lobby/PhotonLobbyScript.h"

#include "account/AccountDataScript.h"
#include "account/ui/Ui.h"
#include "lobby/DisplayName.h"
#include "platform/services/RoomClient.h"
#include "table/PhotonCommonGame.h"

namespace vantorra {

// The parts hold references to `hooks` and `state`, which are declared before them and so exist
// first. `screen` is built before `matchmaker`, so its callback must not run until construction is
// over.
PhotonLobbyScript::PhotonLobbyScript(Ui& ui, const Clock& clock, Random& random, RoomClient& rooms,
                                     AccountDataScript& account, OwnPhoto& photo, FireBaseManager& firebase,
                                     PhotonCommonGame& table, UIManagerIhaleliIhalesizEsli& tableScreen)
    : screen(ui, account, photo, hooks, [this](GameMode mode) { matchmaker.JoinRandomRoom(mode); }),
      notices(ui, [this] { hooks.openShop(); }),
      connection(ui.engine, clock, rooms, account, firebase, table, notices, state, hooks),
      waitingRoom(ui.engine, rooms, account, table, tableScreen, screen, state, hooks),
      matchmaker(ui.engine, random, rooms, account, firebase, ui.texts, table, waitingRoom, notices, state, hooks),
      ui_(ui),
      rooms_(rooms),
      account_(account),
      table_(table),
      rejoiner_(ui.engine, rooms, account, firebase, table, matchmaker, waitingRoom, notices, state, hooks),
      arrival_(random, rooms, account, firebase, table, waitingRoom, rejoiner_, notices, state, hooks) {
    for (RoomListener* listener : listeners()) rooms_.addListener(*listener);
}

PhotonLobbyScript::~PhotonLobbyScript() {
    for (RoomListener* listener : listeners()) rooms_.removeListener(*listener);
}

/// The connection hears first, so that it takes its panel down before a rejoin puts it up again.
std::array<RoomListener*, 5> PhotonLobbyScript::listeners() {
    // `matchmaker` stands before `rejoiner_` because both hear of a failed creation: it tests
    // `isCreateNewRoomForResumeAlone` before `Rejoiner::giveUp` can clear it.
    return {&connection, this, &matchmaker, &rejoiner_, &arrival_};
}

void PhotonLobbyScript::onConnectedToMaster() {
    if (state.isInGameScreen) return;
    if (account_.profile.isLoggedIn() && hasLoginEnded_) {
        ShowPanel(entryOnArrival_.value_or(false));
    } else {
        isPanelWaiting = true;
    }
}

void PhotonLobbyScript::showPanelIfWaiting(bool useWheelOfFortune) {
    connection.onLoggedIn();
    endLogin(isPanelWaiting, useWheelOfFortune);
}

void PhotonLobbyScript::showPanelAtLoginEnd(bool useWheelOfFortune) {
    endLogin(true, useWheelOfFortune);
}

void PhotonLobbyScript::endLogin(bool isEntryDue, bool useWheelOfFortune) {
    hasLoginEnded_ = true;
    if (!rooms_.isConnected()) {
        entryOnArrival_ = useWheelOfFortune;
    } else if (isEntryDue) {
        ShowPanel(useWheelOfFortune);
    }
}

void PhotonLobbyScript::ShowPanel(bool useWheelOfFortune) {
    isPanelWaiting = false;
    entryOnArrival_.reset();
    account_.setDisplayName(displayName(account_.profile));
    // A Facebook name can arrive after a rejoin has already taken the player to his table.
    if (state.isInGameScreen) return;

    ui_.fades.OnDisableEvent(FadePanel::Login);
    screen.showPlayersOnline(rooms_.playersOnline());
    screen.setModeEnabled(GameMode::Gommeli, account_.remote.isGommeliEnabled);
    if (!isComingFromInGame) screen.scrollToFirstMode();
    screen.show();
    if (!rejoiner_.rejoinRememberedRoom()) openFirstPanel(useWheelOfFortune);
    isFirstShown = false;
}

void PhotonLobbyScript::openFirstPanel(bool useWheelOfFortune) {
    if (useWheelOfFortune) {
        // The prize is taken off the profile as the wheel opens, so the next entry does not open
        // it again. Without a prize nothing opens, not even the offer.
        if (std::exchange(account_.profile.isDailyWheelPrize, false)) hooks.openWheelOfFortune();
    } else if (isFirstShown) {
        hooks.openOffer();
    }
}

void PhotonLobbyScript::leaveLobby() {
    // Leaving the table comes first: `onLeftTable` shows the screen and sets `isComingFromInGame`,
    // which the lines below undo.
    if (state.isInGameScreen) table_.onBackToLobby(false);
    matchmaker.cancel();
    rejoiner_.cancel();
    if (std::exchange(state.isReconnecting, false)) notices.hideReconnecting();
    screen.hide();
    // If the connection outlasts the logout, no new arrival will announce the lobby, so
    // `showPanelIfWaiting` must find it due.
    isPanelWaiting = true;
    hasLoginEnded_ = false;
    entryOnArrival_.reset();
    isComingFromInGame = false;
}

void PhotonLobbyScript::onLeftTable(bool isForGood) {
    // Read before it is cleared, because the choice about the ad below depends on it.
    const bool wasFromSearch = std::exchange(state.isConnectedFromSearch, false);
    state.isInGameScreen = false;
    isComingFromInGame = true;
    matchmaker.cancel();
    waitingRoom.reset();
    screen.show();
    hooks.onBackInLobby();
    if (!isForGood || table_.isCreateNewRoomForResumeAlone) return;

    hooks.CalculateDiscountTimer();
    const PlayerProfile& profile = account_.profile;
    if (!wasFromSearch && profile.CAN_SHOW_AD && profile.XP >= account_.remote.MIN_XP_TO_SHOW_AD) {
        hooks.ShowInterstitalAdmob();
    }
}

}  // namespace vantorra
