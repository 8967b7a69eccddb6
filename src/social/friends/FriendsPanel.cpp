/*
 * Draws the friend list on two tabs and redraws both whenever the controller signals a change.
 * Opening the panel starts a load; the signals that follow lead through refresh, which shows the
 * loading state, then the rows or a failure message. The hooks supply each friend's reach and take
 * the clicks, so the panel itself knows neither rooms nor invitations. The rows hold copies of
 * what they need, as the list may be replaced while they are on show.
 */
#include "social/friends/FriendsPanel.h"

#include <numeric>
#include <utility>

#include "account/text/SceneKeys.h"
#include "account/ui/CoinAmount.h"
#include "account/ui/Controls.h"
#include "account/ui/ListView.h"
#include "account/ui/Ui.h"
#include "social/friends/FriendDetailsController.h"

namespace vantorra {
namespace {

using Reach = FriendsPanelHooks::Reach;

constexpr float listWidth = 604;
constexpr Place tabsPlace{{0, 150}, {listWidth, theme::touchSize}, Anchor::Top};
/// The list takes what the screen gives or takes.
constexpr Place listPlace = between(206, 34, listWidth);
// Leaves 26 over the 76 of the portrait.
constexpr float rowHeight = 102;
constexpr Seconds fadeIn = 1s;

/// The places of the friends in the list, the latest login first; of two alike, the later row.
std::vector<std::size_t> CompareLastLoginsAndReSortFriends(const std::vector<Friends>& friends) {
    std::vector<std::size_t> order(friends.size());
    std::iota(order.begin(), order.end(), 0);
    // The place is part of the sort key, so equal logins still have a fixed order. Logins of
    // 10:00, 12:00 and 12:00 at places 0, 1 and 2 give the order 2, 1, 0. Places are sorted
    // instead of records, so the list itself keeps the backend's order.
    std::ranges::sort(order, std::greater{}, [&](std::size_t at) { return std::pair(friends[at].loginTime, at); });
    return order;
}

}  // namespace

// The subscription is made after both lists exist, since refresh fills them.
FriendsPanel::FriendsPanel(NodeSetup setup, Ui& ui, FriendDetailsController& friends, const PictureSources& pictures,
                           FriendsPanelHooks hooks)
    // As tall as the screen allows: a tall phone shows more rows.
    : Dialog(std::move(setup), ui, {.title = sceneKey::friends, .size = {theme::dialogWidth, tallest(ui)}}),
      ui_(ui),
      friends_(friends),
      pictures_(pictures),
      hooks_(std::move(hooks)),
      tabs_(content().add<Tabs>("Tabs", tabsPlace, ui, std::vector<Caption>{sceneKey::friends, "social.blocked"},
                                [this](int tab) { showTab(tab); })),
      myFriendsContent(addList("MyFriendsContent")),
      blockedFriendContent(addList("BlockedFriendContent")),
      watch_(friends.changed.subscribe([this] { refresh(); })) {}

ListView& FriendsPanel::addList(std::string name) {
    // Both lists are given the same reload action, and it loads the whole list, friends and
    // blocked alike.
    return content().add<ListView>(std::move(name), listPlace, ui_, [this] { friends_.LoadFriendsFromCloud(); });
}

void FriendsPanel::LoadFriendList() {
    showTab(0);
    // Opened before the load starts, because refresh ignores signals while the panel is closed and
    // would miss the change to loading.
    open();
    friends_.LoadFriendsFromCloud();
}

void FriendsPanel::showTab(int tab) {
    tabs_.select(tab);
    myFriendsContent.setActive(tab == 0);
    blockedFriendContent.setActive(tab != 0);
}

void FriendsPanel::refresh() {
    if (!isOpen()) return;
    // True only on the step from loading to not loading. A load gives false then true for
    // isLoading turning on and off again, while a block that changes the list with no load under
    // way gives false, and so redraws without a fade.
    const bool isAnswer = std::exchange(wasLoading_, friends_.isLoading()) && !friends_.isLoading();
    fill(myFriendsContent, false);
    fill(blockedFriendContent, true);
    if (!isAnswer || !friends_.list()) return;

    // A failure gets this far only with an older list to fall back on; without one, fill has
    // already put the message in the view.
    if (friends_.hasFailed()) hooks_.onReloadFailed();
    DofadeMyFriendsPanel();
}

void FriendsPanel::DofadeMyFriendsPanel() {
    // Fades still running from an earlier answer are stopped, so that two do not drive the same
    // alpha.
    fades_.killAll();
    for (ListView* view : {&myFriendsContent, &blockedFriendContent}) {
        view->rows().setAlpha(0);
        fades_.play(fadeTo(view->rows(), 1, fadeIn));
    }
}

void FriendsPanel::fill(ListView& view, bool isBlockedTab) {
    if (friends_.isLoading()) return view.showLoading();
    if (!friends_.list()) return view.showMessage("common.loadFailed");

    // Taken before the view is refilled and put back after the last row, so a redraw keeps the
    // reader's place.
    const float offset = view.view().offset();
    const auto noFriends = [this] {
        return ui_.text("ARKADAŞ LİSTENİZDE KİMSE BULUNMUYOR!") + "\n\n" + ui_.text("social.howToAdd");
    };
    view.showMessage(isBlockedTab ? Caption("social.nobodyBlocked") : Caption(noFriends));
    const std::vector<Friends>& friends = friends_.list()->friendsList;
    for (const std::size_t index : CompareLastLoginsAndReSortFriends(friends)) {
        // Each friend lands in exactly one of the two views, as they are filled with opposite
        // flags.
        if (friends[index].isBlocked == isBlockedTab) InitFriend(view, index, friends[index]);
    }
    view.view().scrollTo(offset);
}

void FriendsPanel::InitFriend(ListView& view, std::size_t index, const Friends& record) {
    // Copied for the click handlers, which outlast the reference to the record.
    const std::string id = record.PlayFabID;
    const Reach reach = hooks_.reachOf(record);
    // Named by the place in the backend's order, not by the position on screen: with the order 2,
    // 1, 0, the top row is called "2".
    auto& row = view.addRow(std::to_string(index), rowHeight);
    row.add<Box>("Background", fillParent(), theme::rowBox);

    auto& profile = row.add<ClickButton>("Profile", fillParent(), ui_, [this, id] { hooks_.LoadSpecificFriend(id); });
    auto& portrait = profile.add<Portrait>("ProfilePhoto", {{56, 0}, {76, 76}, Anchor::Left}, pictures_);
    portrait.show(id, friendName(record, ui_), record.facebookID);
    portrait.add<Box>("StatusImg", {{-10, -10}, {26, 26}, Anchor::BottomRight},
                      BoxStyle{.fill = reach == Reach::Offline ? theme::botAvatar : theme::green,
                               .radius = fullyRound,
                               .border = theme::dialog,
                               .borderWidth = 4});
    profile.add<Label>(
        "DisplayName", {{246, -19}, {268, 38}, Anchor::Left}, ui_, [this, record] { return friendName(record, ui_); },
        theme::nameText);
    profile.add<CoinAmount>("GoldText", {{246, 20}, {268, 28}, Anchor::Left}, ui_, Align::Left).setCompact(record.gold);
    // A friend already at this table has a green mark but no invite button; an offline one keeps
    // the button, disabled.
    if (reach == Reach::AtThisTable) return;

    const bool isOnline = reach == Reach::Online;
    // Glass like every button in a list: a column of gold would leave the panel without one main action.
    row.add<TextButton>("PlayTogether", {{-112, 0}, {196, theme::touchSize}, Anchor::Right}, ui_, ButtonKind::Secondary,
                        "social.invite", [this, id] { hooks_.SelectFriendToPlay(id); })
        .setInteractable(isOnline);
}

}  // namespace vantorra
