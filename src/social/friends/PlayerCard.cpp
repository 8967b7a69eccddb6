/*
 * Shows one player's card, reached from the own profile, the friend list, the leaderboard or a
 * seat. Each way in calls show, which sets the player and the origin that decide the card's
 * button; statistics follow from the profile or, for the other ways in, from the backend. Changes
 * to the friend list or the own photo rebuild only the button, so the rest of the card stays as it
 * was drawn.
 */
#include "social/friends/PlayerCard.h"

#include "account/OwnPhoto.h"
#include "account/PlayerProfile.h"
#include "account/ui/MessageDialog.h"
#include "account/ui/Ui.h"
#include "platform/services/BackendClient.h"
#include "social/friends/FriendDetailsController.h"
#include "social/friends/FriendRequests.h"
#include "social/friends/PlayerCardPanel.h"

namespace vantorra {

// The two subscriptions keep the button current while the card is open: the friends signal covers
// blocking, the photo signal the photo switch.
PlayerCard::PlayerCard(Ui& ui, BackendClient& backend, const PictureSources& pictures, FriendDetailsController& friends,
                       FriendRequests& requests)
    : ui_(ui),
      backend_(backend),
      pictures_(pictures),
      friends_(friends),
      requests_(requests),
      panel_(ui.add<PlayerCardPanel>(Layer::Dialogs, "specificFriendPanel", pictures)),
      youCantRemoveFaceFriendsPanel(
          ui.add<MessageDialog>(Layer::Dialogs, "youCantRemoveFaceFriendsPanel",
                                DialogMessage{.text = "social.blockFailed", .icon = "icons/warning"})),
      friendsWatch_(friends.changed.subscribe([this] { refreshAction(); })),
      photoWatch_(pictures.own.changed.subscribe([this] { refreshAction(); })) {}

Dialog& PlayerCard::specificFriendPanel() const {
    return panel_;
}

void PlayerCard::close() {
    panel_.SendItDown();
    youCantRemoveFaceFriendsPanel.SendItDown();
}

void PlayerCard::LoadMyInfo() {
    const PlayerProfile& profile = pictures_.profile;
    show(Origin::OwnProfile, {.PlayFabID = profile.PLAYFAB_ID}, profile.LABEL_DISPLAY_NAME, {});
    // The own numbers are already in the profile, so no request is made.
    panel_.showStatistics(PlayerStatistics{profile.NUM_PLAYED, profile.NUM_WIN, profile.LEVEL, profile.BC_COIN});
}

void PlayerCard::LoadSpecificFriend(const std::string& playerId) {
    const Friends* record = friends_.find(playerId);
    if (!record) return;
    // Worked out now and captured by value, because the record pointer holds only until the list
    // changes. With a server time of 12:00 and a login at 09:00, the caption keeps saying three
    // hours, in whatever words the texts give.
    const auto ago = friends_.list()->currentServerTime - record->loginTime;
    show(Origin::FriendList, *record, friendName(*record, ui_), [this, ago] { return lastLoginText(ago, ui_.texts); });
    GetFriendData();
}

void PlayerCard::LoadLeaderBoardsPlayer(const PlayerIdentity& player) {
    show(Origin::Leaderboard, player, boardName(player, ui_), {});
    GetFriendData();
}

void PlayerCard::LoadInGamePlayerInfo(const PlayerIdentity& player, std::function<void()> onReport) {
    // Kept for the report button, which is offered only for cards opened from a seat.
    onReport_ = std::move(onReport);
    show(Origin::Seat, player, player.fullName, {});
    GetFriendData();
}

void PlayerCard::show(Origin origin, const PlayerIdentity& player, const std::string& name, Caption lastLogin) {
    // Renewed before the player changes, so that an answer still on its way for the former player
    // does not fill this card.
    statisticsRequest_.renew();
    origin_ = origin;
    playerId_ = player.PlayFabID;
    isBlockUnanswered_ = false;
    panel_.showPlayer(playerId_, name, player.facebookID, std::move(lastLogin));
    // Comes after showPlayer, as it does nothing while the panel is closed.
    refreshAction();
}

// Must follow show, which sets playerId_ and renews the request this call is tied to. An error
// shows the card with no statistics.
void PlayerCard::GetFriendData() {
    backend_.callFunction(
        wire::cloudFunction::loadFriendStats, playerId_,
        {statisticsRequest_, [this](const auto& rows) { panel_.showStatistics(readStatistics(rows)); },
         [this](const ServiceError&) { panel_.showStatistics(std::nullopt); }});
}

void PlayerCard::refreshAction() {
    if (panel_.isOpen()) panel_.showAction(action());
}

// The order of the tests decides the button. The own id comes first, so the player's own row in
// the leaderboard offers the photo switch and never a friend request. The friend list then gives
// blocking, and a seat gives reporting, even if the player there is a friend. Anyone left can be
// asked for friendship, if canAsk allows it.
std::optional<CardAction> PlayerCard::action() {
    if (playerId_ == pictures_.profile.PLAYFAB_ID) {
        if (origin_ == Origin::Seat || !pictures_.own.canSwitch()) return std::nullopt;
        return photoSwitch();
    }
    if (origin_ == Origin::FriendList) return blockButton();
    if (origin_ == Origin::Seat) {
        return CardAction{"reportPlayerButton", ButtonKind::Secondary, "icons/flag", "social.report", [this] {
                              close();
                              onReport_();
                          }};
    }
    if (!requests_.canAsk(playerId_)) return std::nullopt;
    return CardAction{"AddFriendBtn", ButtonKind::Primary, "icons/add-friend", "social.addFriend", [this] {
                          close();
                          requests_.SendFriendRequest(playerId_);
                      }};
}

CardAction PlayerCard::photoSwitch() {
    OwnPhoto& photo = pictures_.own;
    constexpr auto name = "changeFacebookPhotoStateButton";
    // Any state other than Shown offers to open the photo.
    if (photo.state() == PhotoState::Shown)
        return {name, ButtonKind::Secondary, "icons/eye-off", "FBOOKPHOTOSTATE_0",
                [&] { photo.HideMyFacebookPhoto(); }};
    return {name, ButtonKind::Secondary, "icons/eye", "FBOOKPHOTOSTATE_2", [&] { photo.OpenMyFacebookPhoto(); }};
}

CardAction PlayerCard::blockButton() {
    // The caption follows the list, where a block shows before the backend has answered, so it
    // flips at once and flips back if the backend refuses. Until the answer the button stays
    // disabled.
    return {.name = "BlockFriendBtn",
            .icon = "icons/block",
            .caption = friends_.isBlocked(playerId_) ? "ENGELİ KALDIR" : "ENGELLE",
            .onClick = [this] { BlockOrUnBlockActiveFriend(); },
            .isEnabled = !isBlockUnanswered_};
}

void PlayerCard::BlockOrUnBlockActiveFriend() {
    // One change at a time: two could reach the backend in either order.
    isBlockUnanswered_ = true;
    friends_.setBlocked(playerId_, !friends_.isBlocked(playerId_), [this](bool isDone) {
        isBlockUnanswered_ = false;
        refreshAction();
        if (!isDone) youCantRemoveFaceFriendsPanel.open();
    });
}

}  // namespace vantorra
