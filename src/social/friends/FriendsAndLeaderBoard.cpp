/*
 * Builds the parts that deal with other players and joins them by callbacks, so that the parts
 * need not know each other's panels. A click in the friends or leaderboard panel comes back here
 * and goes on to the card, the rules or an invitation. Messages from chat and push are routed to
 * requests and invitations. Login starts the list before push, and logout clears the panels, the
 * pending answers and the loaded data.
 */
#include "social/friends/FriendsAndLeaderBoard.h"

#include "account/AccountDataScript.h"
#include "account/ui/NotificationPanel.h"
#include "account/ui/Ui.h"
#include "lobby/PhotonLobbyScript.h"
#include "platform/services/RoomClient.h"
#include "social/boards/LeaderBoardPanel.h"
#include "social/boards/WeeklyRulesPanel.h"
#include "social/chat/ChatManager.h"
#include "social/friends/FriendsPanel.h"
#include "table/PhotonCommonGame.h"
#include "table/SeatProperties.h"

namespace vantorra {

// Members are built in the order the header declares them, whatever the order here. That order
// matters: requests takes list, invitations takes push and list, card takes requests, and the
// panels come after what their hooks use.
FriendsAndLeaderBoard::FriendsAndLeaderBoard(const FriendsParts& parts, ChatManager& chat,
                                             const PhotonCommonGame& table, PhotonLobbyScript& lobby)
    : rooms_(parts.rooms),
      account_(parts.account),
      table_(table),
      lobby_(lobby),
      pictures_{parts.pictures, parts.photo, parts.account.profile},
      banner_(parts.ui.add<NotificationPanel>(Layer::Banners, "friendsBanner",
                                              BannerLook{.icon = "icons/friends", .waitTime = 2500ms})),
      list(parts.ui.engine, parts.backend),
      boards(parts.backend, parts.firebase, parts.account.profile),
      requests(parts.ui, banner_, chat, list, parts.account.profile),
      push(parts.backend, parts.account, parts.preferences, parts.clock, parts.config, parts.log),
      invitations(parts.ui, banner_, chat, push, list, parts.rooms, parts.account, lobby, parts.log),
      card(parts.ui, parts.backend, pictures_, list, requests),
      friendsPanel_(addFriendsPanel(parts.ui)),
      boardPanel_(addLeaderBoardPanel(parts.ui)),
      rulesPanel_(parts.ui.add<WeeklyRulesPanel>(Layer::Dialogs, "questionMarkPanel")) {
    // Comes last, when the objects whose addresses it hands out are all built.
    listenTo(chat);
}

FriendsPanel& FriendsAndLeaderBoard::addFriendsPanel(Ui& ui) {
    using Reach = FriendsPanelHooks::Reach;
    // The table is checked first, so a friend seated here is not offered an invitation even when
    // he could be reached. The list is dereferenced unchecked: FriendsPanel asks only while it
    // draws rows, and it has none without a list.
    const auto reachOf = [this](const Friends& record) {
        if (rooms_.inRoom() && rooms_.room()->hasPlayer(record.PlayFabID)) return Reach::AtThisTable;
        return invitations.canReach(record, *list.list()) ? Reach::Online : Reach::Offline;
    };
    return ui.add<FriendsPanel>(
        Layer::Dialogs, "myFriendsPanel", list, pictures_,
        FriendsPanelHooks{.reachOf = reachOf,
                          .LoadSpecificFriend = [this](const std::string& id) { card.LoadSpecificFriend(id); },
                          .SelectFriendToPlay = [this](const std::string& id) { SelectFriendToPlay(id); },
                          .onReloadFailed = [this] { banner_.show("common.loadFailed"); }});
}

LeaderBoardPanel& FriendsAndLeaderBoard::addLeaderBoardPanel(Ui& ui) {
    return ui.add<LeaderBoardPanel>(
        Layer::Dialogs, "leaderBoardPanel", boards, pictures_,
        LeaderBoardHooks{
            .LoadLeaderBoardsPlayer = [this](const PlayerIdentity& player) { card.LoadLeaderBoardsPlayer(player); },
            .LoadMyInfo = [this] { card.LoadMyInfo(); },
            .OnClickQuestionMark = [this] { rulesPanel_.OnClickQuestionMark(account_.remote); },
            .onReloadFailed = [this] { banner_.show("common.loadFailed"); }});
}

void FriendsAndLeaderBoard::listenTo(ChatManager& chat) {
    // Chat and push share one handler, so an invitation meets the same checks whichever way it
    // came. The handlers hold plain pointers to members, which is one reason this object must stay
    // where it was built.
    chat.hooks.onInvitation = push.onInvitation = std::bind_front(&Invitations::onInvitation, &invitations);
    chat.hooks.onInvitationRejected = std::bind_front(&Invitations::onRejected, &invitations);
    chat.hooks.onFriendRequest = std::bind_front(&FriendRequests::onRequest, &requests);
    chat.hooks.onFriendRequestAccepted = std::bind_front(&FriendRequests::onAccepted, &requests);
    chat.hooks.onFriendRequestRejected = std::bind_front(&FriendRequests::onRejected, &requests);
}

void FriendsAndLeaderBoard::LoadFriendList() {
    friendsPanel_.LoadFriendList();
}

void FriendsAndLeaderBoard::LoadLeaderBoard() {
    if (account_.profile.isLoggedIn()) boardPanel_.LoadLeaderBoard(Board::AllTime);
}

void FriendsAndLeaderBoard::LoadInGamePlayerInfo(Slot slot) {
    // The slot leads to a seat and the seat to a player id; if either step gives nothing, there is
    // no card. The room is known to exist before describeSeat dereferences it.
    const auto seat = table_.getSeatPlanMap(slot);
    const auto playerId = seat ? table_.playerAt(*seat) : std::nullopt;
    if (!playerId || !rooms_.inRoom() || table_.status()->phase == Phase::Waiting) return;
    const SeatUpdate sitter = describeSeat(*rooms_.room(), *seat);
    // The id and slot are copied into the callback, since the report comes only when the button is
    // pressed, and the seat may have changed by then.
    card.LoadInGamePlayerInfo({*playerId, sitter.facebookID, sitter.player_display_name},
                              [this, id = *playerId, slot] { hooks.reportPlayer(id, slot); });
}

void FriendsAndLeaderBoard::SelectFriendToPlay(const std::string& playerId) {
    // A refusal leaves the friends panel open under the warning.
    if (!invitations.SelectFriendToPlay(playerId)) return;
    friendsPanel_.SendItDown();
    // In the game screen the invitation goes out at once. From the lobby there is no room to name
    // in it yet, so a table is opened first, and the chosen friend stays remembered in
    // invitations.
    if (lobby_.isInGameScreen())
        invitations.PlayTogether();
    else
        hooks.openTableForFriend(lobby_.screen.selectedMode());
}

void FriendsAndLeaderBoard::onLoggedIn() {
    // The list starts loading first, because an invitation that arrives with the login waits only
    // while the list is loading; checked earlier, it would not know who is blocked.
    list.LoadFriendsFromCloud();
    push.onLoggedIn();
}

void FriendsAndLeaderBoard::reset() {
    // The panels are sent down before the data they draw from is cleared.
    closePanels();
    requests.reset();
    invitations.reset();
    list.ClearFriends();
    boards.clear();
}

void FriendsAndLeaderBoard::closePanels() {
    card.close();
    friendsPanel_.SendItDown();
    rulesPanel_.SendItDown();
    boardPanel_.SendItDown();
}

Dialog& FriendsAndLeaderBoard::myFriendsPanel() const {
    return friendsPanel_;
}

Dialog& FriendsAndLeaderBoard::leaderBoardPanel() const {
    return boardPanel_;
}

Dialog& FriendsAndLeaderBoard::questionMarkPanel() const {
    return rulesPanel_;
}

}  // namespace vantorra
