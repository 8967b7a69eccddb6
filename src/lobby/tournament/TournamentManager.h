#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Tasks.h"
#include "platform/services/RoomListener.h"

namespace vantorra {

class NotificationPanel;
class RoomClient;
class TournamentPanel;
class Ui;

struct TournamentHooks {
    std::function<void()> SubscribeTournamentChannel = [] {};
};

/// Joins a tournament's room and waits there until it is full. No tournament goes further than that.
class TournamentManager final : private RoomListener {
public:
    static constexpr int tournamentPlayerSize = 8;

    TournamentManager(Ui& ui, RoomClient& rooms);
    ~TournamentManager() override;
    TournamentManager(const TournamentManager&) = delete;
    TournamentManager& operator=(const TournamentManager&) = delete;

    /// Hangs the tournament's button in the lobby.
    void addButton(Node& lobbyBody);

    void PlayTournament();
    /// Switches the mode off. Does nothing while it is off: any room is then a table's.
    void LeaveTournamentRoom();
    /// The round that the tournament's channel reports.
    void showRound(int numOfHand);

    TournamentHooks hooks;
    /// While it is set, a joined room is a tournament's.
    bool isTournamentModeActive = false;
    std::vector<std::string> roomNamesToJoinOnTournament;

private:
    void onJoinedRoom() override;
    void onPlayerJoined(const wire::Player&) override;
    void onRandomJoinFailed(wire::Refusal) override;
    void onDisconnected() override { LeaveTournamentRoom(); }

    void ShowPlayerCountBeforeGameStart();
    void LeaveRoomAfterWaitIfFull();

    Ui& ui_;
    RoomClient& rooms_;
    TournamentPanel& panel_;
    NotificationPanel& noneOpenNotification_;
    Tasks tasks_;
};

}  // namespace vantorra
