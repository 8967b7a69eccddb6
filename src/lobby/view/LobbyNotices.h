#pragma once

#include <functional>

namespace vantorra {

class BusyOverlay;
class MessageDialog;
class NotificationPanel;
class Ui;

/// What the lobby tells the player about his connection and about tables that he could not reach.
class LobbyNotices {
public:
    LobbyNotices(Ui& ui, std::function<void()> openShop);

    /// Blocks the screen until it is hidden.
    void showReconnecting();
    void hideReconnecting();
    bool isReconnectingShown() const;

    void showPingWarning();
    /// Offers the way to the shop.
    void showNeedMoreCoins(const char* textKey = "YETERSIZAU");
    MessageDialog& needMoreCoinPanel() const { return needMoreCoinPanel_; }

    void showTableNotCreated();
    void showTableClosed();
    void showCannotSit();

private:
    BusyOverlay& panelReconnecting;
    MessageDialog& pingWarningPanel;
    MessageDialog& needMoreCoinPanel_;
    NotificationPanel& onCreateRoomFailedNotification;
    NotificationPanel& friendCloseTableNotification;
    NotificationPanel& youCantSitOnThisTableNotification;
};

}  // namespace vantorra
