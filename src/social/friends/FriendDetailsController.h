#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/ChangeSignal.h"
#include "platform/device/Clock.h"
#include "platform/engine/Tasks.h"
#include "platform/services/Reply.h"
#include "social/PlayerIdentity.h"

namespace vantorra {

class BackendClient;

/// One friend.
struct Friends : PlayerIdentity {
    Time loginTime;
    int gold = 0;
    bool isBlocked = false;
};

struct FriendList {
    Time currentServerTime;
    /// In the backend's order.
    std::vector<Friends> friendsList;
};

/// The rows of "loadFriendList"; nothing unless every one of them can be read.
std::optional<FriendList> readFriendList(const std::vector<std::string>& rows);

/// The player's friends, as the backend last listed them.
class FriendDetailsController {
public:
    using Done = std::function<void(bool isDone)>;

    FriendDetailsController(Engine& engine, BackendClient& backend) : backend_(backend), tasks_(engine) {}

    /// Empty until a first answer has come.
    const std::optional<FriendList>& list() const { return list_; }
    /// Null for a stranger. It holds until the list changes.
    const Friends* find(const std::string& playerId) const;
    bool isBlocked(const std::string& playerId) const;
    bool isLoading() const { return isLoading_; }
    /// The latest load brought no whole answer, and left the list as it was.
    bool hasFailed() const { return hasFailed_; }

    /// Takes the place of a load under way. While there is no list at all, a failed load is tried again.
    void LoadFriendsFromCloud();
    /// Forgets the list, and every answer still to come.
    void ClearFriends();

    /// One-sided: the other player adds this one himself.
    void AddFriendToPlayfabAccount(const std::string& playerId, Done done);
    /// Shows in the list at once, and is undone if the backend refuses.
    void setBlocked(const std::string& playerId, bool isBlocked, Done done);

    /// The list, or the state of its loading, has changed.
    ChangeSignal changed;

private:
    void LoadFriendListResult(std::optional<FriendList> answer);
    void markBlocked(const std::string& playerId, bool isBlocked);

    BackendClient& backend_;
    Tasks tasks_;
    std::optional<FriendList> list_;
    bool isLoading_ = false;
    bool hasFailed_ = false;
    Lifetime load_;
    Lifetime changes_;
};

}  // namespace vantorra
