/*
 * Builds the table's four banners and three dialogs up front and keeps references to them, so that
 * telling the player something only shows or opens one that already exists. They go into the
 * Banners and Dialogs layers of `Ui`, not under the table's own nodes, and can therefore remain
 * after the table has closed. Answers to the leave question go out through the hooks or back into
 * this object.
 */
#include "table/view/TableNotices.h"

#include "account/ui/MessageDialog.h"
#include "account/ui/NotificationPanel.h"
#include "account/ui/Ui.h"
#include "table/view/TableViewHooks.h"

namespace vantorra {
namespace {

/// A banner hides the stake and the trump, so it does not stay long.
constexpr Seconds bannerTime = 4s;

NotificationPanel& addBanner(Ui& ui, std::string name, Caption text, std::string icon) {
    return ui.add<NotificationPanel>(Layer::Banners, std::move(name),
                                     BannerLook{std::move(text), std::move(icon), bannerTime});
}

MessageDialog& addDialog(Ui& ui, std::string name, DialogMessage message) {
    return ui.add<MessageDialog>(Layer::Dialogs, std::move(name), std::move(message));
}

}  // namespace

// The button handlers keep a reference to `hooks` and the address of this object, so both must
// stay in place for as long as the leave dialog can be pressed. The hook is looked up at the
// press, so a handler assigned after construction is the one that runs. With `staysOpen` a yes
// does not close the dialog; `leaveTable` does that.
TableNotices::TableNotices(Ui& ui, const TableViewHooks& hooks)
    : ui_(ui),
      kickedPanel(addBanner(ui, "kickedPanel", sceneKey::playedForYou, "icons/clock")),
      gameStartCoinDecreasedNotification(
          addBanner(ui, "gameStartCoinDecreasedNotification", sceneKey::stakeReducedForBots, "pictures/coin")),
      roomClosedNotification(addBanner(ui, "roomClosedNotification", "table.roomClosed", "icons/info")),
      otherPlayersLeftRoomNotification(
          addBanner(ui, "otherPlayersLeftRoomNotification", "table.othersLeft", "icons/friends")),
      kickedNotificationPanel(
          addDialog(ui, "kickedNotificationPanel", {.text = "table.kickedForIdling", .icon = "icons/clock"})),
      GameServerErrorPanel(addDialog(ui, "GameServerErrorPanel", {.icon = "icons/warning"})),
      areYouSureLeavePanel(addDialog(ui, "areYouSureLeavePanel",
                                     {.title = sceneKey::areYouSure,
                                      .text = "table.leaveWarning",
                                      .icon = "icons/exit",
                                      .confirm = "Evet",
                                      .onConfirm = [&hooks] { hooks.onBackToLobbyButtonClick(); },
                                      .cancel = "Hayır",
                                      .onCancel = [this] { stopAskingToLeave(); },
                                      .staysOpen = true})) {}

void TableNotices::showTimedOut() {
    kickedPanel.show();
}

void TableNotices::showKickedForIdling() {
    kickedNotificationPanel.open();
}

void TableNotices::showRoomClosed() {
    roomClosedNotification.show();
}

void TableNotices::showOthersLeft() {
    otherPlayersLeftRoomNotification.show();
}

void TableNotices::showStakeReduced() {
    gameStartCoinDecreasedNotification.show();
}

// An absent refund gives the apology alone, while a refund of 0 still counts as one and gets its
// line. With 250 the text has two lines, the second starting with "250 ". The amount is captured
// by value, so the text function does not depend on this call's argument.
void TableNotices::showRoomError(std::optional<int> refund) {
    GameServerErrorPanel.showText([this, refund] {
        std::string apology = ui_.text("BEKLENMEDİK BİR HATA İLE KARŞILAŞTIK") + ":(";
        if (!refund) return apology;
        return apology + '\n' + std::to_string(*refund) + ' ' + ui_.text("ALTINI HESABINIZA YÜKLEDİK") + '.';
    });
}

void TableNotices::askToLeave() {
    areYouSureLeavePanel.open();
}

bool TableNotices::isAskingToLeave() const {
    return areYouSureLeavePanel.isOpen();
}

void TableNotices::stopAskingToLeave() {
    areYouSureLeavePanel.SendItDown();
}

// Only the timed-out banner, the reduced-stake banner and the leave question go. News that
// explains why the table closed stays up.
void TableNotices::leaveTable() {
    kickedPanel.SendItBackToFirstPos();
    gameStartCoinDecreasedNotification.SendItBackToFirstPos();
    stopAskingToLeave();
}

}  // namespace vantorra
