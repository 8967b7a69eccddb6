/*
 * Carries a chosen sentence from the panel to everyone in the room and shows it at the sender's
 * seat. A tap in the panel reaches SendChatSentenceToRoom, which sends numbers rather than words;
 * SendChat turns them back into a caption and a balloon. Both ends ask isOn, so a player whose
 * chat is off neither sends nor sees sentences.
 */
#include "social/chat/QuickChat.h"

#include "account/UserSettings.h"
#include "account/ui/NotificationPanel.h"
#include "account/ui/Ui.h"
#include "platform/services/RoomClient.h"
#include "social/SeatedSender.h"
#include "social/chat/ChatPanel.h"
#include "social/chat/Sentences.h"
#include "table/PhotonCommonGame.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

namespace vantorra {
namespace {

constexpr auto sendChat = "SendChat";
constexpr Seconds chatResetTime = 5s;
constexpr Seconds balloonTime = 3s;
constexpr float panelAboveOwnSeat = 62;

}  // namespace

// The panel is built from the parameter tableScreen, not from tableScreen_: chatPanel is declared
// first, so the member reference is not yet bound at that point.
QuickChat::QuickChat(RoomClient& rooms, const PhotonCommonGame& table, UIManagerIhaleliIhalesizEsli& tableScreen)
    : chatPanel(tableScreen.kit().add<ChatPanel>(Layer::Dialogs, "chatPanel",
                                                 tableScreen.geometry().pictures[Slot::Bottom].y - panelAboveOwnSeat,
                                                 std::bind_front(&QuickChat::SendChatSentenceToRoom, this))),
      rooms_(rooms),
      table_(table),
      tableScreen_(tableScreen),
      cantSendMsjYetPanel(tableScreen.kit().add<NotificationPanel>(
          Layer::Banners, "cantSendMsjYetPanel",
          BannerLook{.text = "social.chatTooSoon", .icon = "icons/clock", .waitTime = 2s})),
      tasks_(tableScreen.kit().engine) {
    rooms.onRpc(sendChat, std::bind_front(&QuickChat::SendChat, this));
}

bool QuickChat::isOn() const {
    return isChatEnabled() || tableScreen_.settings().isChatEnabledFromSettings();
}

void QuickChat::SendChatSentenceToRoom(int activeTabIndex, int sentenceID) {
    const auto ownSeat = table_.PlayerSeatNumber();
    if (!ownSeat || !isOn()) return;
    // A sentence picked within five seconds of the last brings the banner and leaves the panel
    // open for another try.
    if (!canSendSentence) return cantSendMsjYetPanel.show();
    chatPanel.close();
    canSendSentence = false;
    // No balloon is drawn here. The sender's own comes through SendChat too, so a target without
    // him would hide it from him.
    rooms_.rpc(sendChat, RpcTarget::All, {ownSeat->index(), sentenceID, activeTabIndex});
    tasks_.after(chatResetTime, [this] { canSendSentence = true; });
}

void QuickChat::SendChat(const wire::Value::Array& arguments, const RpcSender& sender) {
    if (arguments.size() != 3 || !isOn()) return;
    const auto fromPlayer = readSenderSeat(arguments[0], sender, table_);
    // The page travels last: sentence 4 of page 2 arrives as seat, 4, 2. An argument that is no
    // integer becomes -1, which names no sentence, and the call is dropped.
    const auto words = sentence(arguments[2].asInt().value_or(-1), arguments[1].asInt().value_or(-1));
    if (!fromPlayer || !words) return;
    tableScreen_.balloons()
        .chat(*table_.getRelativeSeatPlanMap(*fromPlayer), *words, balloonTime)
        .setTag("ChatBalloon");
}

}  // namespace vantorra
