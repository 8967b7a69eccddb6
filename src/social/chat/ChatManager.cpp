#include "social/chat/ChatManager.h"

#include <algorithm>

#include "account/AccountDataScript.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/services/ChatClient.h"
#include "platform/services/RoomClient.h"

namespace vantorra {
namespace {

constexpr auto firstService = 100ms;
constexpr auto servicePeriod = 1s;
constexpr auto reconnectDelay = 5s;
/// A link refused as one too many of its account's waits this long, and twice as long each time it is refused again,
/// up to the longest: a place frees only when another of the account's devices goes, and trying every few seconds
/// would cost the server a refusal each time for as long as they stay.
constexpr Seconds fullAccountDelay = 1min;
constexpr Seconds longestFullAccountDelay = 32min;
constexpr auto reconnectTask = "reconnect";

TournamentProgress readProgress(const wire::Value& message) {
    const auto number = [&](std::string_view key) { return parseInt(message[key].text()).value_or(0); };
    TournamentProgress progress{
        .roomIndex = number("RoomIndex"), .numOfHand = number("NumOfHand"), .state = number("StateOfTournament")};
    for (const auto& [key, value] : message.members()) {
        if (key.find("PASSED") != std::string::npos) progress.passedPlayers.push_back(value.text());
    }
    return progress;
}

}  // namespace

ChatManager::ChatManager(Engine& engine, ChatClient& chat, const BackendClient& backend, const RoomClient& rooms,
                         AccountDataScript& account, const Device& device, const Log& log)
    : chatClient(chat),
      backend_(backend),
      rooms_(rooms),
      account_(account),
      device_(device),
      log_(log),
      tasks_(engine),
      fullAccountWait_(fullAccountDelay) {
    chatClient.setHooks({
        .onConnected =
            [this] {
                log_.info("Chat connected!");
                fullAccountWait_ = fullAccountDelay;
                send(account_.profile.PLAYFAB_ID, {DEVICE_ID, device_.uniqueId});
            },
        .onDisconnected =
            [this] {
                // A refused ticket waits for the next login, or for the room service's reconnection.
                if (chatClient.isTicketRefused()) return;
                Seconds delay = reconnectDelay;
                if (chatClient.isAccountFull()) {
                    delay = fullAccountWait_;
                    fullAccountWait_ = std::min(2 * fullAccountWait_, longestFullAccountDelay);
                }
                tasks_.restart(reconnectTask).after(delay, [this] { ConnectToChatServer(); });
            },
        .onPrivateMessage = std::bind_front(&ChatManager::OnPrivateMessage, this),
        .onChannelMessage = std::bind_front(&ChatManager::onChannelMessage, this),
    });
}

bool ChatManager::isEnabled() const {
    return account_.remote.PHOTON_CHAT_MESSAGING_FOR_INVITE == 1;
}

void ChatManager::ConnectToChatServer() {
    if (!isEnabled()) return disconnect();
    tasks_.stop(reconnectTask);
    tasks_.restart("ServiceClient").every(firstService, servicePeriod, [this] { chatClient.update(servicePeriod); });
    chatClient.connect(backend_.sessionTicket());
}

void ChatManager::disconnect() {
    tasks_.stopAll();
    chatClient.disconnect();
}

bool ChatManager::send(const std::string& playerId, std::initializer_list<std::string_view> fields) {
    if (chatClient.isConnected()) return chatClient.sendPrivateMessage(playerId, joinFields(fields));
    if (tasks_.isRunning(reconnectTask)) ConnectToChatServer();
    return false;
}

void ChatManager::OnPrivateMessage(const std::string& sender, const std::string& message) {
    if (sender == account_.profile.PLAYFAB_ID) return onOwnMessage(message);

    const Fields fields = splitFields(message);
    // Kinds are told by their beginning, so the answers to a friend request come before the request.
    const auto is = [&](std::string_view kind) { return fields[0].starts_with(kind); };
    if (is(CHAT_INVITATION)) {
        if (fields.size() >= 5) hooks.onInvitation(readInvitation(sender, fields));
    } else if (is(GIFT_CHIP)) {
        // Anybody can claim a gift; only the backend knows of one.
        if (fields.size() >= 3) account_.refreshBalance();
    } else if (is(FRIEND_REQUEST_ACCEPT)) {
        if (fields.size() >= 3) hooks.onFriendRequestAccepted({sender, fields[2]});
    } else if (is(FRIEND_REQUEST_REJECT)) {
        if (fields.size() >= 2) hooks.onFriendRequestRejected({sender, fields[1]});
    } else if (is(FRIEND_REQUEST)) {
        if (fields.size() >= 3) hooks.onFriendRequest({sender, fields[1]});
    } else if (is(CHAT_REJECT)) {
        hooks.onInvitationRejected(sender);
    }
}

void ChatManager::onOwnMessage(const std::string& message) {
    const bool isDeviceNotice = message.starts_with(joinFields({DEVICE_ID, ""}));
    if (isDeviceNotice && message != joinFields({DEVICE_ID, device_.uniqueId}))
        hooks.onOtherDevice("FARKLI CİHAZ GİRİŞ UYARI");
}

void ChatManager::SubscribeTournamentChannel() {
    const auto subscribe = [this] {
        if (!rooms_.inRoom() || !hooks.isTournamentModeActive()) return;
        tournamentChannelName = rooms_.room()->players.front().name + "-TOURNAMENT-CHAT-CHANNEL";
        chatClient.subscribe(tournamentChannelName);
    };
    tasks_.restart("SubscribeTournamentChannel").when([this] { return chatClient.isConnected(); }, subscribe);
}

void ChatManager::onChannelMessage(const std::string& channel, const std::string& sender, const wire::Value& message) {
    log_.info("Message on {} from {}", channel, sender);
    if (channel == tournamentChannelName) hooks.onTournamentProgress(readProgress(message));
}

}  // namespace vantorra
