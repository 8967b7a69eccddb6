/*
 * Creates the lobby's overlay, dialogs and banners once through `Ui` and holds only references to
 * them, so they must outlive this object. Each show call reveals a node that already exists.
 * Connection trouble and missing coins use the overlay and the dialogs, while the three failures
 * around tables use banners.
 */
#include "lobby/view/LobbyNotices.h"

#include "account/ui/Effects.h"
#include "account/ui/MessageDialog.h"
#include "account/ui/NotificationPanel.h"
#include "account/ui/Ui.h"

namespace vantorra {
namespace {

// The banners differ only in node name and text; the warning icon and the wait of four seconds are
// the same for all three.
NotificationPanel& addBanner(Ui& ui, const char* name, const char* textKey) {
    return ui.add<NotificationPanel>(Layer::Banners, name,
                                     BannerLook{.text = textKey, .icon = "icons/warning", .waitTime = 4s});
}

}  // namespace

// The coin dialog is built without a text, because `showNeedMoreCoins` sets one at every call.
// `openShop` is moved into its confirm button, so nothing else here can call it.
LobbyNotices::LobbyNotices(Ui& ui, std::function<void()> openShop)
    : panelReconnecting(ui.add<BusyOverlay>(Layer::Overlays, "panelReconnecting")),
      pingWarningPanel(ui.add<MessageDialog>(Layer::Dialogs, "pingWarningPanel",
                                             DialogMessage{.text = "lobby.slowConnection", .icon = "icons/offline"})),
      needMoreCoinPanel_(ui.add<MessageDialog>(Layer::Dialogs, "needMoreCoinPanel",
                                               DialogMessage{.icon = "icons/shop",
                                                             .confirm = "lobby.shop",
                                                             .onConfirm = std::move(openShop),
                                                             .cancel = "common.close"})),
      onCreateRoomFailedNotification(addBanner(ui, "onCreateRoomFailedNotification", sceneKey::tableNotCreated)),
      friendCloseTableNotification(addBanner(ui, "friendCloseTableNotification", "lobby.tableClosed")),
      youCantSitOnThisTableNotification(addBanner(ui, "youCantSitOnThisTableNotification", "lobby.cannotSit")) {}

void LobbyNotices::showReconnecting() {
    panelReconnecting.show("lobby.connecting");
}

void LobbyNotices::hideReconnecting() {
    panelReconnecting.hide();
}

bool LobbyNotices::isReconnectingShown() const {
    // Asks the overlay itself instead of keeping a flag.
    return panelReconnecting.isActive();
}

void LobbyNotices::showPingWarning() {
    pingWarningPanel.open();
}

void LobbyNotices::showNeedMoreCoins(const char* textKey) {
    needMoreCoinPanel_.showText(textKey);
}

void LobbyNotices::showTableNotCreated() {
    onCreateRoomFailedNotification.show();
}

void LobbyNotices::showTableClosed() {
    friendCloseTableNotification.show();
}

void LobbyNotices::showCannotSit() {
    youCantSitOnThisTableNotification.show();
}

}  // namespace vantorra
