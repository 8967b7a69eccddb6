/*
 * Takes the player from the lobby's tournament button into a random tournament room, shows the
 * bracket and the head count, and leaves again shortly after the room has filled.
 * `isTournamentModeActive` ties this together: room events reach this class for ordinary tables
 * too, and the handlers act on them only while the flag is set. It goes on when the join request
 * is accepted, and off when the join fails or the room is left.
 */
#include "lobby/tournament/TournamentManager.h"

#include "account/ui/Buttons.h"
#include "account/ui/NotificationPanel.h"
#include "account/ui/Ui.h"
#include "lobby/TableTerms.h"
#include "lobby/tournament/Bracket.h"
#include "lobby/tournament/TournamentPanel.h"
#include "platform/services/RoomClient.h"

namespace vantorra {
namespace {

/// Beside the dots below the cards, from the bottom of the lobby's body, which a tall screen's larger cards reach
/// lower.
constexpr Vec2 buttonPosition{310, -50};
constexpr Seconds waitInFullRoom = 2s;
constexpr auto playerCountTask = "ShowPlayerCountBeforeGameStart";

}  // namespace

TournamentManager::TournamentManager(Ui& ui, RoomClient& rooms)
    : ui_(ui),
      rooms_(rooms),
      panel_(ui.add<TournamentPanel>(Layer::Dialogs, "tournamentPanel", tournamentPlayerSize)),
      noneOpenNotification_(
          ui.add<NotificationPanel>(Layer::Banners, "noTournamentNotification",
                                    BannerLook{.text = "tournament.noneOpen", .icon = "icons/crown", .waitTime = 4s})),
      tasks_(ui.engine) {
    // Dismissing the panel gives up the place in the room as well, so the player does not stay in
    // a room that he can no longer see.
    panel_.onDismiss = [this] { LeaveTournamentRoom(); };
    rooms_.addListener(*this);
}

TournamentManager::~TournamentManager() {
    rooms_.removeListener(*this);
}

void TournamentManager::addButton(Node& lobbyBody) {
    lobbyBody.add<IconButton>("Tournament", {.at = buttonPosition, .anchor = Anchor::Bottom}, ui_, IconKind::Round,
                              "icons/crown", [this] { PlayTournament(); });
}

void TournamentManager::PlayTournament() {
    // The mode is switched on only if the request could be made, so a refused one leaves later
    // table joins unaffected.
    if (rooms_.joinRandomRoom(tournamentQuery())) isTournamentModeActive = true;
}

void TournamentManager::onRandomJoinFailed(wire::Refusal) {
    // Another feature's failed random join also arrives here; the old value of the flag tells
    // whether it was the tournament's.
    if (std::exchange(isTournamentModeActive, false)) noneOpenNotification_.show();
}

void TournamentManager::onJoinedRoom() {
    if (!isTournamentModeActive || !rooms_.inRoom()) return;
    hooks.SubscribeTournamentChannel();
    const wire::Room& room = *rooms_.room();
    // The names start with the name of the room's master, so they are built only once the room is
    // joined.
    roomNamesToJoinOnTournament = tournamentRoomNames(tournamentPlayerSize, room.master().name);
    const std::optional<int> playerRoomIndex = groupOfActor(rooms_.localPlayer().actor);
    panel_.InitializeTournamentContent(playerRoomIndex);
    panel_.showRoomName(room.name);
    panel_.showRound(1);
    panel_.open();
    ShowPlayerCountBeforeGameStart();
    // Polling keeps the number current, since onPlayerJoined updates it only when the room becomes
    // full.
    tasks_.restart(playerCountTask).every(100ms, 1s, [this] { ShowPlayerCountBeforeGameStart(); });
    // This player may be the one who fills the room, so the check cannot wait for the next
    // arrival.
    LeaveRoomAfterWaitIfFull();
}

void TournamentManager::onPlayerJoined(const wire::Player&) {
    if (isTournamentModeActive) LeaveRoomAfterWaitIfFull();
}

void TournamentManager::ShowPlayerCountBeforeGameStart() {
    if (const wire::Room* room = rooms_.room()) panel_.showPlayerCount(room->playerCount());
}

void TournamentManager::LeaveRoomAfterWaitIfFull() {
    if (!rooms_.inRoom() || rooms_.room()->playerCount() != tournamentPlayerSize) return;
    // Shows the full count once more before the polling stops, or the last number seen could be
    // one poll behind.
    ShowPlayerCountBeforeGameStart();
    tasks_.stop(playerCountTask);
    tasks_.after(waitInFullRoom, [this] { LeaveTournamentRoom(); });
}

void TournamentManager::LeaveTournamentRoom() {
    // Clearing the flag first makes a second call harmless, whether it comes from the panel, the
    // timer or a disconnection during the departure.
    if (!std::exchange(isTournamentModeActive, false)) return;
    // Also drops the delayed departure, which could otherwise fire after a new tournament room has
    // been joined.
    tasks_.stopAll();
    panel_.SendItDown();
    rooms_.leaveRoom();
}

void TournamentManager::showRound(int numOfHand) {
    panel_.showRound(numOfHand);
}

}  // namespace vantorra
