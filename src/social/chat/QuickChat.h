#pragma once

#include <functional>

#include "platform/engine/Tasks.h"
#include "wire/Value.h"

namespace vantorra {

class ChatPanel;
class NotificationPanel;
class PhotonCommonGame;
class RoomClient;
class UIManagerIhaleliIhalesizEsli;
struct RpcSender;

/// Fixed sentences at the table: one player picks one, and everybody sees it in a balloon at his seat.
class QuickChat {
public:
    QuickChat(RoomClient& rooms, const PhotonCommonGame& table, UIManagerIhaleliIhalesizEsli& tableScreen);
    QuickChat(const QuickChat&) = delete;
    QuickChat& operator=(const QuickChat&) = delete;

    /// The chat switch of this player's own create-table panel. Either it or his setting lets him chat.
    std::function<bool()> isChatEnabled = [] { return false; };

    ChatPanel& chatPanel;

private:
    bool isOn() const;
    void SendChatSentenceToRoom(int activeTabIndex, int sentenceID);
    void SendChat(const wire::Value::Array& arguments, const RpcSender& sender);

    RoomClient& rooms_;
    const PhotonCommonGame& table_;
    UIManagerIhaleliIhalesizEsli& tableScreen_;
    NotificationPanel& cantSendMsjYetPanel;
    Tasks tasks_;
    bool canSendSentence = true;
};

}  // namespace vantorra
