#pragma once

#include <functional>
#include <string>

#include "rules/GameMode.h"
#include "rules/Slot.h"
#include "social/Portrait.h"
#include "social/boards/LeaderBoardLoader.h"
#include "social/friends/FriendDetailsController.h"
#include "social/friends/FriendRequests.h"
#include "social/friends/Invitations.h"
#include "social/friends/PlayerCard.h"
#include "social/friends/PushInvitations.h"

namespace vantorra {

class FriendsPanel;
class LeaderBoardPanel;
class PhotonCommonGame;
class WeeklyRulesPanel;

/// What friends and leaderboards are built on.
struct FriendsParts {
    Ui& ui;
    BackendClient& backend;
    const RoomClient& rooms;
    AccountDataScript& account;
    FireBaseManager& firebase;
    FacebookHelperClass& pictures;
    OwnPhoto& photo;
    Preferences& preferences;
    const Clock& clock;
    const ClientConfig& config;
    const Log& log;
};

struct FriendsHooks {
    /// Opens the create-table panel. When that table exists, `Invitations::PlayTogether` is due.
    std::function<void(GameMode)> openTableForFriend = [](GameMode) {};
    std::function<void(const std::string& playerId, Slot)> reportPlayer = [](const auto&, Slot) {};
};

/// Owns everything about other players outside a match, and leads from one of its panels to the next.
class FriendsAndLeaderBoard {
public:
    FriendsAndLeaderBoard(const FriendsParts& parts, ChatManager& chat, const PhotonCommonGame& table,
                          PhotonLobbyScript& lobby);
    FriendsAndLeaderBoard(const FriendsAndLeaderBoard&) = delete;
    FriendsAndLeaderBoard& operator=(const FriendsAndLeaderBoard&) = delete;

    void LoadFriendList();
    void LoadLeaderBoard();
    /// The card of the player in a seat, once the match has started. A bot has none.
    void LoadInGamePlayerInfo(Slot slot);

    void onLoggedIn();
    /// Nothing of this player's is left for the next.
    void reset();
    /// The lists and the card.
    void closePanels();

    Dialog& myFriendsPanel() const;
    Dialog& leaderBoardPanel() const;
    Dialog& questionMarkPanel() const;

    FriendsHooks hooks;

private:
    const RoomClient& rooms_;
    const AccountDataScript& account_;
    const PhotonCommonGame& table_;
    const PhotonLobbyScript& lobby_;
    PictureSources pictures_;
    NotificationPanel& banner_;

public:
    FriendDetailsController list;
    LeaderBoardLoader boards;
    FriendRequests requests;
    PushInvitations push;
    Invitations invitations;
    PlayerCard card;

private:
    FriendsPanel& addFriendsPanel(Ui& ui);
    LeaderBoardPanel& addLeaderBoardPanel(Ui& ui);
    void listenTo(ChatManager& chat);
    void SelectFriendToPlay(const std::string& playerId);

    FriendsPanel& friendsPanel_;
    LeaderBoardPanel& boardPanel_;
    WeeklyRulesPanel& rulesPanel_;
};

}  // namespace vantorra
