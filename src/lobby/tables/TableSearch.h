#pragma once

#include <string>

#include "platform/engine/Tasks.h"
#include "platform/services/RoomListener.h"
#include "rules/GameMode.h"

namespace vantorra {

class AccountDataScript;
class Dialog;
class LobbyNotices;
class Log;
class Matchmaker;
class MessageDialog;
class NotificationPanel;
class RoomClient;
class SearchTablePanel;
class Ui;
struct FoundTable;

/// Lists the open tables that fit the search panel's filters, and joins the one that the player picks.
class TableSearch final : private RoomListener {
public:
    TableSearch(Ui& ui, const Log& log, RoomClient& rooms, AccountDataScript& account, Matchmaker& matchmaker,
                LobbyNotices& notices);
    ~TableSearch() override;
    TableSearch(const TableSearch&) = delete;
    TableSearch& operator=(const TableSearch&) = delete;

    /// Opens the panel for any stake of `mode`, and searches; a player who can afford no table is told so instead.
    void InitDefaultRoomProperties_SearchRoom(GameMode mode);
    /// Does nothing while a search is under way. `overRideSearch` first moves to the highest band of stakes.
    void SearchTable(bool overRideSearch);
    /// Searches as soon as the room that is being left has been left. A closed panel stays as it is.
    void SearchAfterConnectedToMaster();
    /// Closes the panel and its warning, and drops the search.
    void close();

    Dialog& searchTablePanel() const;

private:
    void onRoomList(const std::vector<wire::RoomListing>& listings) override;
    void onDisconnected() override;

    void SearchForRoom();
    void endSearch();
    void fail();
    void JoinSelectedRoom(const FoundTable& table);
    void JoinSelectedRoomDirectly(const std::string& roomName);
    void PlayNow();

    const Ui& ui_;
    const Log& log_;
    RoomClient& rooms_;
    const AccountDataScript& account_;
    Matchmaker& matchmaker_;
    LobbyNotices& notices_;
    SearchTablePanel& panel_;
    MessageDialog& highPriceWarning_;
    NotificationPanel& errorNotification_;
    Tasks tasks_;

    bool searchingRooms_ = false;
    /// Set while an answer is awaited. The panel's variant may have been changed since.
    std::optional<GameMode> askedMode_;
};

}  // namespace vantorra
