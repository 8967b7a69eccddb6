#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/Reply.h"
#include "social/chat/PrivateMessages.h"

namespace vantorra {

class AccountDataScript;
class BackendClient;
class Clock;
class Log;
class Preferences;
struct ClientConfig;
struct PushMessage;

/// Invitations that travel as pushes, and so reach a friend whose game is not running. A device may send only a few.
class PushInvitations {
public:
    PushInvitations(BackendClient& backend, const AccountDataScript& account, Preferences& preferences,
                    const Clock& clock, const ClientConfig& config, const Log& log);

    /// The operator has chosen pushes, which then take the place of chat invitations.
    bool isEnabled() const;
    /// Whether the limit allows another push. The count starts anew some hours after the last one.
    bool CheckLastSendedFirebaseMessageDate();
    void SendPushNotificationToFriend(const std::string& targetID, const std::string& functionMessage,
                                      std::function<void(bool isSent)> done);

    /// An invitation that comes before the login waits for it, and is then handed on once.
    void OnMessageReceived(const PushMessage& message);
    void onLoggedIn() { GameInvitationCheck(); }

    std::function<void(const Invitation&)> onInvitation = [](const auto&) {};

private:
    void ResultPush(const std::vector<std::string>& rows);
    void GameInvitationCheck();

    BackendClient& backend_;
    const AccountDataScript& account_;
    Preferences& preferences_;
    const Clock& clock_;
    const ClientConfig& config_;
    const Log& log_;
    std::optional<Invitation> received_;
    /// Not counted yet, but they will be.
    int pushesUnderWay_ = 0;
    Lifetime lifetime_;
};

}  // namespace vantorra
