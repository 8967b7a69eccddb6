#pragma once

#include <functional>
#include <string>

#include "account/ChangeSignal.h"
#include "account/ui/Dialog.h"
#include "social/Portrait.h"

namespace vantorra {

class FriendDetailsController;
class ListView;
class Tabs;
struct Friends;

struct FriendsPanelHooks {
    enum class Reach { Online, Offline, AtThisTable };

    std::function<Reach(const Friends&)> reachOf;
    std::function<void(const std::string& playerId)> LoadSpecificFriend;
    std::function<void(const std::string& playerId)> SelectFriendToPlay;
    /// A reload has failed, and the older list is on show.
    std::function<void()> onReloadFailed;
};

/// The friends and, on a second tab, the blocked ones, each with the latest login on top. A row is named by its
/// friend's place in the list.
class FriendsPanel : public Dialog {
public:
    FriendsPanel(NodeSetup setup, Ui& ui, FriendDetailsController& friends, const PictureSources& pictures,
                 FriendsPanelHooks hooks);

    /// Opens the first tab, and loads the list afresh.
    void LoadFriendList();

private:
    ListView& addList(std::string name);
    void showTab(int tab);
    void refresh();
    void DofadeMyFriendsPanel();
    void fill(ListView& view, bool isBlockedTab);
    void InitFriend(ListView& view, std::size_t index, const Friends& record);

    Ui& ui_;
    FriendDetailsController& friends_;
    PictureSources pictures_;
    FriendsPanelHooks hooks_;
    Tabs& tabs_;
    ListView& myFriendsContent;
    ListView& blockedFriendContent;
    Tweens fades_{*this};
    Subscription watch_;
    bool wasLoading_ = false;
};

}  // namespace vantorra
