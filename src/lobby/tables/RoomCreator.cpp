/*
 * Guides a player from the create dialog to a request for a table, and owns the search beside it.
 * Opening the dialog first forgets the previous choices. Creating checks the player and the
 * balance, remembers the chat switch and passes the terms to the matchmaker. The friend mark and
 * the chat switch outlive the dialog, because they are needed once the room exists.
 */
#include "lobby/tables/RoomCreator.h"

#include "account/AccountDataScript.h"
#include "account/ui/Ui.h"
#include "lobby/Matchmaker.h"
#include "lobby/tables/OpenTablePanel.h"
#include "lobby/view/LobbyNotices.h"

namespace vantorra {
namespace {

constexpr auto cannotAffordTable = "ODA AÇABİLMEK İÇİN YETERLİ ALTININIZ BULUNMUYOR!";

}  // namespace

RoomCreator::RoomCreator(Ui& ui, const Log& log, RoomClient& rooms, AccountDataScript& account, Matchmaker& matchmaker,
                         LobbyNotices& notices)
    : search(ui, log, rooms, account, matchmaker, notices),
      account_(account),
      matchmaker_(matchmaker),
      notices_(notices),
      panel_(ui.add<OpenTablePanel>(Layer::Dialogs, "openTablePanel", account,
                                    [this] { CreateRoomWithSelectedProperties(); })) {
    panel_.onDismiss = [this] { OnCloseRoomCreationPanel(); };
}

void RoomCreator::InitDefaultRoomProperties(GameMode mode) {
    reset();
    // The other variants let a player see the panel, and refuse him when he creates.
    if (mode == GameMode::Ihaleli && account_.profile.BC_COIN < account_.remote.GAME_START_COIN)
        return notices_.showNeedMoreCoins(cannotAffordTable);
    panel_.reset(mode);
    panel_.open();
}

void RoomCreator::openForFriend(GameMode mode) {
    InitDefaultRoomProperties(mode);
    // This must follow the call above, which clears the mark. If the player was refused for lack
    // of coins, the panel did not open and no invitation is pending.
    isFriendSelectedBeforeRoomCreation_ = panel_.isOpen();
}

bool RoomCreator::takeInvitation() {
    // Reading the mark also clears it, so a second call returns false.
    return std::exchange(isFriendSelectedBeforeRoomCreation_, false);
}

void RoomCreator::CreateRoomWithSelectedProperties() {
    if (!matchmaker_.checkPlayerProperties("createRoom")) return;
    const TableTerms terms = panel_.terms();
    if (account_.profile.BC_COIN < terms.stake) return notices_.showNeedMoreCoins(cannotAffordTable);
    chosenChat_ = terms.isChatEnabled;
    // The panel is closed directly, not through OnCloseRoomCreationPanel, which would forget the
    // friend and the chat switch just stored.
    panel_.SendItDown();
    matchmaker_.createTable(terms);
}

void RoomCreator::OnCloseRoomCreationPanel() {
    reset();
    panel_.SendItDown();
}

void RoomCreator::closePanels() {
    // Without this test, closing the panels after a creation would reset the choices for the table
    // still on its way.
    if (panel_.isOpen()) OnCloseRoomCreationPanel();
    search.close();
}

void RoomCreator::reset() {
    isFriendSelectedBeforeRoomCreation_ = false;
    chosenChat_.reset();
}

bool RoomCreator::isChatEnabled() const {
    return chosenChat_.value_or(account_.settings.isChatEnabledFromSettings());
}

Dialog& RoomCreator::openTablePanel() const {
    return panel_;
}

}  // namespace vantorra
