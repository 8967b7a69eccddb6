/*
 * Carries a friendship through chat messages: a request goes out and its player is remembered in
 * asked_, and an answer is taken only while that mark is there. A request from another player
 * becomes a question on friendRequestPanel, whose buttons accept or reject it. The accepting side
 * adds the other player first, and its message then lets the asking side do the same.
 */
#include "social/friends/FriendRequests.h"

#include "account/PlayerProfile.h"
#include "account/ui/MessageDialog.h"
#include "account/ui/NotificationPanel.h"
#include "account/ui/Ui.h"
#include "social/chat/ChatManager.h"
#include "social/friends/FriendDetailsController.h"

namespace vantorra {

FriendRequests::FriendRequests(Ui& ui, NotificationPanel& banner, ChatManager& chat, FriendDetailsController& friends,
                               const PlayerProfile& profile)
    : friendRequestPanel(ui.add<MessageDialog>(Layer::Dialogs, "friendRequestPanel")),
      friendRequestResultPanel(
          ui.add<MessageDialog>(Layer::Dialogs, "friendRequestResultPanel",
                                DialogMessage{.title = "social.friendRequest", .icon = "icons/friends"})),
      ui_(ui),
      banner_(banner),
      chat_(chat),
      friends_(friends),
      profile_(profile) {
    // The back key puts the question away unanswered.
    friendRequestPanel.onDismiss = nullptr;
}

bool FriendRequests::canAsk(const std::string& playerId) const {
    return chat_.isEnabled() && playerId != profile_.PLAYFAB_ID && !friends_.find(playerId);
}

void FriendRequests::SendFriendRequest(const std::string& playerId) {
    // Looked up again at the click, since the list may have changed after the offer was made.
    if (friends_.find(playerId)) return friendRequestResultPanel.showText("BU KİŞİ İLE ZATEN ARKADAŞSINIZ!");
    const bool isSent = chat_.send(playerId, {FRIEND_REQUEST, profile_.LABEL_DISPLAY_NAME, profile_.PLAYFAB_ID});
    // Only a request that went out is marked; after a failed send, an acceptance from this player
    // would be ignored.
    if (isSent) asked_.insert(playerId);
    banner_.show(isSent ? "social.requestSent" : "social.notSent");
}

void FriendRequests::onRequest(const ChatSender& requester) {
    // A blocked player gets no answer at all, not even a rejection.
    if (friends_.isBlocked(requester.id)) return;
    friendRequestPanel.show({
        .title = "social.friendRequest",
        .text = about(requester, "SİZİNLE ARKADAŞ OLMAK İSTİYOR!"),
        .icon = "icons/add-friend",
        .confirm = sceneKey::accept,
        .onConfirm = [this, requester] { ApplyFriendRequest(requester); },
        .cancel = sceneKey::decline,
        .onCancel = [this, requester] { RejectFriendRequest(requester); },
    });
}

void FriendRequests::ApplyFriendRequest(const ChatSender& requester) {
    // The acceptance is sent only once this side has been added, so a failure here does not leave
    // the other player with a one-sided friendship.
    friends_.AddFriendToPlayfabAccount(requester.id, [this, requester](bool isAdded) {
        if (!isAdded) return showAdded(requester, false);
        chat_.send(requester.id, {FRIEND_REQUEST_ACCEPT, profile_.PLAYFAB_ID, profile_.LABEL_DISPLAY_NAME});
        banner_.show("social.friendAdded");
    });
}

void FriendRequests::RejectFriendRequest(const ChatSender& requester) {
    chat_.send(requester.id, {FRIEND_REQUEST_REJECT, profile_.LABEL_DISPLAY_NAME});
}

void FriendRequests::onAccepted(const ChatSender& sender) {
    // Erasing both tests and uses up the mark: the first answer erases 1 and goes on, a repeated
    // one erases 0 and is dropped.
    if (asked_.erase(sender.id) == 0) return;
    friends_.AddFriendToPlayfabAccount(sender.id, [this, sender](bool isAdded) { showAdded(sender, isAdded); });
}

void FriendRequests::onRejected(const ChatSender& sender) {
    if (asked_.erase(sender.id) == 0) return;
    friendRequestResultPanel.showText(about(sender, "ARKADAŞLIK İSTEĞİNİZİ REDDETTİ!"));
}

void FriendRequests::reset() {
    asked_.clear();
    friendRequestPanel.SendItDown();
    friendRequestResultPanel.SendItDown();
}

void FriendRequests::showAdded(const ChatSender& other, bool isAdded) {
    friendRequestResultPanel.showText(about(other, isAdded ? "İLE ARKADAŞ OLDUNUZ!" : "social.notAdded"));
}

Caption FriendRequests::about(const ChatSender& sender, const char* key) const {
    // The text is looked up when the caption is evaluated, so the pointer in key must still be
    // valid then; the callers pass string literals.
    return [this, name = shortName(sender.name), key] { return name + " " + ui_.text(key); };
}

}  // namespace vantorra
