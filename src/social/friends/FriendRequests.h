#pragma once

#include <set>
#include <string>

#include "social/chat/PrivateMessages.h"

namespace vantorra {

class Caption;
class ChatManager;
class FriendDetailsController;
class MessageDialog;
class NotificationPanel;
class Ui;
struct PlayerProfile;

/// How two players become friends: one asks, the other accepts, and each adds the other to his own list.
class FriendRequests {
public:
    FriendRequests(Ui& ui, NotificationPanel& banner, ChatManager& chat, FriendDetailsController& friends,
                   const PlayerProfile& profile);

    /// Whether to offer a request to this player at all.
    bool canAsk(const std::string& playerId) const;
    void SendFriendRequest(const std::string& playerId);

    void onRequest(const ChatSender& requester);
    /// An answer counts only if a request was sent to that player.
    void onAccepted(const ChatSender& sender);
    void onRejected(const ChatSender& sender);

    /// A logout: the panels close, and no answer is awaited.
    void reset();

    MessageDialog& friendRequestPanel;
    MessageDialog& friendRequestResultPanel;

private:
    void ApplyFriendRequest(const ChatSender& requester);
    void RejectFriendRequest(const ChatSender& requester);
    void showAdded(const ChatSender& other, bool isAdded);
    Caption about(const ChatSender& sender, const char* key) const;

    Ui& ui_;
    NotificationPanel& banner_;
    ChatManager& chat_;
    FriendDetailsController& friends_;
    const PlayerProfile& profile_;
    std::set<std::string> asked_;
};

}  // namespace vantorra
