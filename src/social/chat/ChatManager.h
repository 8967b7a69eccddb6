#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Tasks.h"
#include "social/chat/PrivateMessages.h"

namespace vantorra {

class AccountDataScript;
class BackendClient;
class ChatClient;
class Log;
class RoomClient;
struct Device;
namespace wire {
class Value;
}

/// What a tournament's channel says about one of its rooms.
struct TournamentProgress {
    int roomIndex = 0;
    int numOfHand = 0;
    std::vector<std::string> passedPlayers;
    int state = 0;
};

struct ChatManagerHooks {
    /// The account has been opened on another device: this one logs out, and gives `statusKey` as the reason.
    std::function<void(const std::string& statusKey)> onOtherDevice = [](const auto&) {};

    std::function<void(const Invitation&)> onInvitation = [](const auto&) {};
    std::function<void(const std::string& senderId)> onInvitationRejected = [](const auto&) {};
    std::function<void(const ChatSender&)> onFriendRequest = [](const auto&) {};
    std::function<void(const ChatSender&)> onFriendRequestAccepted = [](const auto&) {};
    std::function<void(const ChatSender&)> onFriendRequestRejected = [](const auto&) {};

    std::function<bool()> isTournamentModeActive = [] { return false; };
    std::function<void(const TournamentProgress&)> onTournamentProgress = [](const auto&) {};
};

/// Keeps the connection to the chat service while a player is logged in, and sorts what arrives on it.
class ChatManager {
public:
    ChatManager(Engine& engine, ChatClient& chat, const BackendClient& backend, const RoomClient& rooms,
                AccountDataScript& account, const Device& device, const Log& log);
    ChatManager(const ChatManager&) = delete;
    ChatManager& operator=(const ChatManager&) = delete;

    /// The operator can switch the service off; then nothing connects, and nothing is sent.
    bool isEnabled() const;
    /// In place of any earlier connection. One that is lost is made again.
    void ConnectToChatServer();
    void disconnect();

    /// False if the message could not leave. It is not kept for later.
    bool send(const std::string& playerId, std::initializer_list<std::string_view> fields);

    /// Follows the tournament of the present room, as soon as there is a connection.
    void SubscribeTournamentChannel();

    ChatManagerHooks hooks;

private:
    void OnPrivateMessage(const std::string& sender, const std::string& message);
    void onOwnMessage(const std::string& message);
    void onChannelMessage(const std::string& channel, const std::string& sender, const wire::Value& message);

    ChatClient& chatClient;
    const BackendClient& backend_;
    const RoomClient& rooms_;
    AccountDataScript& account_;
    const Device& device_;
    const Log& log_;
    Tasks tasks_;
    /// Before the next try of a link refused as one too many of the account's.
    Seconds fullAccountWait_;
    std::string tournamentChannelName;
};

}  // namespace vantorra
