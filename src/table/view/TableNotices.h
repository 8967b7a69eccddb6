#pragma once

#include <optional>

namespace vantorra {

class MessageDialog;
class NotificationPanel;
class Ui;
struct TableViewHooks;

/// What the table has to tell or ask the player. These lie over every screen, so they can follow him to the lobby.
class TableNotices {
public:
    TableNotices(Ui& ui, const TableViewHooks& hooks);

    /// A move was made for him.
    void showTimedOut();
    void showKickedForIdling();
    void showRoomClosed();
    void showOthersLeft();
    void showStakeReduced();
    void showRoomError(std::optional<int> refund);

    void askToLeave();
    bool isAskingToLeave() const;
    void stopAskingToLeave();

    /// Takes away what makes sense only at the table.
    void leaveTable();

private:
    Ui& ui_;
    NotificationPanel& kickedPanel;
    NotificationPanel& gameStartCoinDecreasedNotification;
    NotificationPanel& roomClosedNotification;
    NotificationPanel& otherPlayersLeftRoomNotification;
    MessageDialog& kickedNotificationPanel;
    MessageDialog& GameServerErrorPanel;
    MessageDialog& areYouSureLeavePanel;
};

}  // namespace vantorra
