#pragma once

#include "lobby/tables/TableSearch.h"

namespace vantorra {

class OpenTablePanel;

/// The two ways to a table of the player's own choosing: opening one, and searching for one.
class RoomCreator {
public:
    RoomCreator(Ui& ui, const Log& log, RoomClient& rooms, AccountDataScript& account, Matchmaker& matchmaker,
                LobbyNotices& notices);

    /// Opens the create panel on its defaults for `mode`.
    void InitDefaultRoomProperties(GameMode mode);
    /// The same for a friend, who is to be invited once the room exists.
    void openForFriend(GameMode mode);
    /// Whether the room was created for a friend. True once only.
    bool takeInvitation();
    /// Both panels make way. The friend and the chat switch stay, for the table that may be on its way.
    void closePanels();
    /// Forgets what was chosen for the last table.
    void reset();

    /// The chat switch of the table that this player opened; at any other, his own setting.
    bool isChatEnabled() const;
    Dialog& openTablePanel() const;

    TableSearch search;

private:
    void CreateRoomWithSelectedProperties();
    void OnCloseRoomCreationPanel();

    const AccountDataScript& account_;
    Matchmaker& matchmaker_;
    LobbyNotices& notices_;
    OpenTablePanel& panel_;
    std::optional<bool> chosenChat_;
    bool isFriendSelectedBeforeRoomCreation_ = false;
};

}  // namespace vantorra
