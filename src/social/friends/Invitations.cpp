/*
 * Handles both directions of a table invitation. Outgoing, a friend is first chosen and later
 * invited to the room the player is in, by push if that is enabled and otherwise by chat.
 * Incoming, an invitation waits until the login is over, is checked against the block list, the
 * player's state and the version, and then becomes a question or an automatic refusal. The choice
 * must come before PlayTogether, which uses the remembered activeFriend, and a refusal from a
 * friend counts only while he is in invited_.
 */
#include "social/friends/Invitations.h"

#include <array>

#include "account/AccountDataScript.h"
#include "account/ui/MessageDialog.h"
#include "account/ui/NotificationPanel.h"
#include "account/ui/Ui.h"
#include "lobby/PhotonLobbyScript.h"
#include "platform/device/Log.h"
#include "platform/services/RoomClient.h"
#include "social/chat/ChatManager.h"
#include "social/friends/FriendDetailsController.h"
#include "social/friends/PushInvitations.h"

namespace vantorra {
namespace {

/// A friend who logged in this recently counts as online.
constexpr std::chrono::minutes checkAroundMinutes{30};

// The first name goes into the chat message as it is; the second is a key, looked up for the text
// of a push.
struct ModeWords {
    std::string_view gameTypeName;
    std::string_view textKey;
};

/// By mode code.
constexpr std::array<ModeWords, 6> wordsOfModes{{{"Ihaleli", "İHALELİ_1"},
                                                 {"Ihalesiz", "İHALESİZ_1"},
                                                 {"Esli", "ESLİ_1"},
                                                 {"Gommeli", "GÖMMELİ_1"},
                                                 {"UcBesSekiz", ""},
                                                 {"YeniEsli", "ESLİ_1"}}};

// A property that is missing or not a number counts as 0.
int numberOf(const wire::Room& room, std::string_view key) {
    return numberIn(room.property(key)).value_or(0);
}

// A code that stands for no mode falls back to Ihaleli. The array index is not checked, so each
// GameMode needs an entry, placed at its own code; six entries cover the codes 0 to 5.
const ModeWords& modeWords(const wire::Room& room) {
    return wordsOfModes[modeCode(gameModeFromCode(numberOf(room, roomKey::mode)).value_or(GameMode::Ihaleli))];
}

}  // namespace

Invitations::Invitations(Ui& ui, NotificationPanel& banner, ChatManager& chat, PushInvitations& push,
                         const FriendDetailsController& friends, const RoomClient& rooms,
                         const AccountDataScript& account, PhotonLobbyScript& lobby, const Log& log)
    : gameInvitationPanel(ui.add<MessageDialog>(Layer::Dialogs, "gameInvitationPanel")),
      ui_(ui),
      banner_(banner),
      chat_(chat),
      push_(push),
      friends_(friends),
      rooms_(rooms),
      account_(account),
      lobby_(lobby),
      log_(log),
      friendRejectedInvitationPanel(ui.add<MessageDialog>(
          Layer::Dialogs, "friendRejectedInvitationPanel",
          DialogMessage{
              .title = sceneKey::gameInvitation, .text = "social.invitationRejected", .icon = "icons/friends"})),
      warningYouAlreadyBlockedPanel(
          ui.add<MessageDialog>(Layer::Dialogs, "warningYouAlreadyBlockedPanel",
                                DialogMessage{.text = "social.unblockFirst", .icon = "icons/block"})),
      tasks_(ui.engine) {
    // The back key puts the question away unanswered.
    gameInvitationPanel.onDismiss = nullptr;
}

bool Invitations::canReach(const Friends& record, const FriendList& list) const {
    // This check overrules both channels. With push enabled, the last login does not matter; by
    // chat alone it decides. If the list's time is 12:00, a login at 11:30 still counts, being
    // exactly 30 minutes old, and one at 11:29 does not. The age is measured at the list's own
    // time, so it does not grow until a new list comes.
    if (!push_.CheckLastSendedFirebaseMessageDate()) return false;
    return push_.isEnabled() || (chat_.isEnabled() && list.currentServerTime - record.loginTime <= checkAroundMinutes);
}

// A refused choice leaves the earlier activeFriend as it was.
bool Invitations::SelectFriendToPlay(const std::string& playerId) {
    if (friends_.isBlocked(playerId)) {
        warningYouAlreadyBlockedPanel.open();
        return false;
    }
    activeFriend = playerId;
    return true;
}

void Invitations::PlayTogether() {
    const wire::Room* room = rooms_.room();
    // Does nothing without a room or a chosen friend, so it may be called when no invitation is
    // due.
    if (!room || activeFriend.empty()) return;
    // Marked before sending and whatever the result; the set keeps one entry for a friend invited
    // twice.
    invited_.insert(activeFriend);
    if (push_.isEnabled()) return inviteByPush();
    showSent(chat_.send(activeFriend, {CHAT_INVITATION, room->name, account_.profile.LABEL_DISPLAY_NAME,
                                       account_.remote.APP_VERSION(), modeWords(*room).gameTypeName}));
}

void Invitations::inviteByPush() {
    // Dereferenced unchecked, as PlayTogether, the only caller, has made sure of the room.
    const wire::Room& room = *rooms_.room();
    const std::string_view modeKey = modeWords(room).textKey;
    // The words are put together here, in the sender's language. A stake of 500 gives "500", a
    // space and the text for "ÇİP"; the number of deals is built likewise.
    const std::string mode = (modeKey.empty() ? "" : ui_.text(modeKey)) + " " + ui_.text("OYUN");
    const std::string stake = std::to_string(numberOf(room, roomKey::stake)) + " " + ui_.text("ÇİP");
    const std::string rounds = std::to_string(numberOf(room, roomKey::deals)) + " " + ui_.text("EL_1");
    const std::string text =
        joinFields({CHAT_INVITATION, room.name, account_.profile.LABEL_DISPLAY_NAME, account_.remote.APP_VERSION(),
                    mode, stake, rounds, ui_.text("oyun isteği gönderdi!")});
    push_.SendPushNotificationToFriend(activeFriend, text, [this](bool isSent) { showSent(isSent); });
}

void Invitations::showSent(bool isSent) {
    banner_.show(isSent ? "social.invitationSent" : "social.notSent");
}

void Invitations::onInvitation(const Invitation& invitation) {
    // One that comes with the login waits until it is known who is blocked, and until there is a lobby to leave from.
    const auto isReady = [this] { return !friends_.isLoading() && !ui_.fades.isOn(FadePanel::Login); };
    // The invitation is captured by value because the wait outlasts this call. If the condition
    // holds once the list is loaded and the login panel is gone, the check runs on the state of
    // that moment, not of the arrival.
    tasks_.start().when(isReady, [this, invitation] { GameInvitationCheck(invitation); });
}

void Invitations::GameInvitationCheck(const Invitation& invitation) {
    // The block comes before the busy test, so a blocked inviter gets the same answer as one
    // declined by hand, and cannot tell the two apart by it.
    if (friends_.isBlocked(invitation.inviter.id)) return RejectFriendsGame(invitation, CHAT_REJECT);
    const bool isBusy = rooms_.inRoom() || lobby_.isInGameScreen() || lobby_.state.isReconnecting;
    // Another version is refused with the busy answer too, before any question is shown.
    if (isBusy || invitation.version != account_.remote.APP_VERSION_NUMBER)
        return RejectFriendsGame(invitation, CHAT_REJECT_BUSY);

    gameInvitationPanel.show({
        .title = sceneKey::gameInvitation,
        .text = [this, name = shortName(invitation.inviter.name)] { return name + " " + ui_.text("DAVET MESAJI"); },
        .icon = "icons/cards",
        .confirm = sceneKey::accept,
        .onConfirm = [this, invitation] { JoinFriendsGame(invitation); },
        .cancel = sceneKey::decline,
        .onCancel = [this, invitation] { RejectFriendsGame(invitation, CHAT_REJECT); },
    });
}

void Invitations::JoinFriendsGame(const Invitation& invitation) {
    // Checked before anything is closed, so a player who may not join keeps his panels and no join
    // is started.
    if (!lobby_.matchmaker.checkPlayerProperties("invitation")) return;
    ui_.CloseAllPanels();
    lobby_.matchmaker.joinTable(invitation.friendRoomName, Matchmaker::JoinSource::Invitation);
}

void Invitations::RejectFriendsGame(const Invitation& invitation, std::string_view answer) {
    // The log line is written only if the answer was sent.
    if (chat_.send(invitation.inviter.id, {answer})) log_.warning("Friend rejected.");
}

void Invitations::onRejected(const std::string& senderId) {
    // The first refusal removes the mark and opens the panel; a second one to the same invitation
    // finds nothing to erase.
    if (invited_.erase(senderId) > 0) friendRejectedInvitationPanel.open();
}

void Invitations::reset() {
    // Also drops invitations still waiting for the login to finish, so that they do not open in
    // front of the next player.
    tasks_.stopAll();
    activeFriend.clear();
    invited_.clear();
    for (MessageDialog* panel : {&gameInvitationPanel, &friendRejectedInvitationPanel, &warningYouAlreadyBlockedPanel})
        panel->SendItDown();
}

}  // namespace vantorra
