#pragma once

#include <set>
#include <string>

#include "platform/engine/Tasks.h"
#include "social/chat/PrivateMessages.h"

namespace vantorra {

class AccountDataScript;
class ChatManager;
class FriendDetailsController;
class Log;
class MessageDialog;
class NotificationPanel;
class PhotonLobbyScript;
class PushInvitations;
class RoomClient;
class Ui;
struct FriendList;
struct Friends;

/// Asking a friend to one's table, and being asked to his.
class Invitations {
public:
    Invitations(Ui& ui, NotificationPanel& banner, ChatManager& chat, PushInvitations& push,
                const FriendDetailsController& friends, const RoomClient& rooms, const AccountDataScript& account,
                PhotonLobbyScript& lobby, const Log& log);

    /// Whether an invitation can be expected to reach a friend of this list now.
    bool canReach(const Friends& record, const FriendList& list) const;
    /// Chooses whom `PlayTogether` invites. A blocked friend is refused, with a warning.
    bool SelectFriendToPlay(const std::string& playerId);
    /// Invites the chosen friend to the present room.
    void PlayTogether();

    /// Shows the invitation, or refuses it unseen.
    void onInvitation(const Invitation& invitation);
    /// Counts only from a friend who was invited.
    void onRejected(const std::string& senderId);

    /// A logout: the panels close, and no answer is awaited.
    void reset();

    MessageDialog& gameInvitationPanel;

private:
    void inviteByPush();
    void showSent(bool isSent);
    void GameInvitationCheck(const Invitation& invitation);
    void JoinFriendsGame(const Invitation& invitation);
    void RejectFriendsGame(const Invitation& invitation, std::string_view answer);

    Ui& ui_;
    NotificationPanel& banner_;
    ChatManager& chat_;
    PushInvitations& push_;
    const FriendDetailsController& friends_;
    const RoomClient& rooms_;
    const AccountDataScript& account_;
    PhotonLobbyScript& lobby_;
    const Log& log_;
    MessageDialog& friendRejectedInvitationPanel;
    MessageDialog& warningYouAlreadyBlockedPanel;
    Tasks tasks_;

    std::string activeFriend;
    std::set<std::string> invited_;
};

}  // namespace vantorra
