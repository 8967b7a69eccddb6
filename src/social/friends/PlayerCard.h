#pragma once

#include <functional>
#include <optional>
#include <string>

#include "account/ChangeSignal.h"
#include "platform/services/Reply.h"
#include "social/PlayerIdentity.h"

namespace vantorra {

class BackendClient;
class Caption;
class Dialog;
class FriendDetailsController;
class FriendRequests;
class MessageDialog;
class PlayerCardPanel;
struct CardAction;
struct PictureSources;

/// Decides what a player's card shows and offers, which depends on where it was opened from.
class PlayerCard {
public:
    PlayerCard(Ui& ui, BackendClient& backend, const PictureSources& pictures, FriendDetailsController& friends,
               FriendRequests& requests);
    PlayerCard(const PlayerCard&) = delete;
    PlayerCard& operator=(const PlayerCard&) = delete;

    /// The player's own card, with the photo switch.
    void LoadMyInfo();
    /// From the friend list: with his last login and the block button.
    void LoadSpecificFriend(const std::string& playerId);
    /// From any leaderboard: a stranger can be asked to be a friend.
    void LoadLeaderBoardsPlayer(const PlayerIdentity& player);
    /// From a seat, under the name that the seat shows: another player can be reported.
    void LoadInGamePlayerInfo(const PlayerIdentity& player, std::function<void()> onReport);

    Dialog& specificFriendPanel() const;
    void close();

private:
    enum class Origin { OwnProfile, FriendList, Leaderboard, Seat };

    void show(Origin origin, const PlayerIdentity& player, const std::string& name, Caption lastLogin);
    void GetFriendData();
    void refreshAction();
    std::optional<CardAction> action();
    CardAction photoSwitch();
    CardAction blockButton();
    void BlockOrUnBlockActiveFriend();

    Ui& ui_;
    BackendClient& backend_;
    const PictureSources& pictures_;
    FriendDetailsController& friends_;
    FriendRequests& requests_;
    PlayerCardPanel& panel_;
    MessageDialog& youCantRemoveFaceFriendsPanel;

    Origin origin_ = Origin::OwnProfile;
    std::string playerId_;
    std::function<void()> onReport_;
    bool isBlockUnanswered_ = false;
    /// Renewed for every card, so that a late answer never fills another player's.
    Lifetime statisticsRequest_;
    Subscription friendsWatch_;
    Subscription photoWatch_;
};

}  // namespace vantorra
