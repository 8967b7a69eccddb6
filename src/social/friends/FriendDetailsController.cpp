/*
 * Keeps the player's friend list as last loaded from the backend, and tells listeners through
 * changed when it is altered. A load turns text rows into records and replaces the list whole;
 * adding a friend starts a new load, while blocking edits the held record at once and settles it
 * when the answer comes. Loads run under load_ and changes under changes_, so a reload renews only
 * the first, and ClearFriends both.
 */
#include "social/friends/FriendDetailsController.h"

#include "account/Numbers.h"
#include "platform/services/BackendClient.h"
#include "social/Fields.h"

namespace vantorra {
namespace {

constexpr auto retryDelay = 15s;

/// Backend id, last login, Facebook id, tag, full name, coins.
std::optional<Friends> readFriend(const std::string& row) {
    const Fields fields = splitFields(row);
    // Further fields are allowed and ignored; a row with fewer than six is refused.
    if (fields.size() < 6) return std::nullopt;
    const auto loginTime = parseTime(fields[1]);
    const auto gold = parseInt(fields[5]);
    if (!loginTime || !gold) return std::nullopt;
    return Friends{{fields[0], fields[2], fields[4]}, *loginTime, *gold, fields[3] == wire::friendTag::blocked};
}

}  // namespace

// The first row is the server's time and the rest are friends. One unreadable row refuses the
// whole answer, so a friend's block cannot drop out of the list unnoticed.
std::optional<FriendList> readFriendList(const std::vector<std::string>& rows) {
    const auto serverTime = rows.empty() ? std::nullopt : parseTime(rows.front());
    if (!serverTime) return std::nullopt;
    FriendList list{.currentServerTime = *serverTime};
    for (std::size_t row = 1; row < rows.size(); ++row) {
        auto record = readFriend(rows[row]);
        if (!record) return std::nullopt;
        list.friendsList.push_back(std::move(*record));
    }
    return list;
}

// The pointer leads into list_ and holds only until the next load or clearing replaces it.
const Friends* FriendDetailsController::find(const std::string& playerId) const {
    if (!list_) return nullptr;
    const auto found = std::ranges::find(list_->friendsList, playerId, &Friends::PlayFabID);
    return found == list_->friendsList.end() ? nullptr : &*found;
}

bool FriendDetailsController::isBlocked(const std::string& playerId) const {
    const Friends* record = find(playerId);
    return record && record->isBlocked;
}

void FriendDetailsController::LoadFriendsFromCloud() {
    load_.renew();
    // Drops a waiting retry, which would otherwise start a second load on top of this one.
    tasks_.stopAll();
    isLoading_ = true;
    backend_.callFunction(wire::cloudFunction::loadFriendList, {},
                          {load_, [this](const auto& rows) { LoadFriendListResult(readFriendList(rows)); },
                           [this](const ServiceError&) { LoadFriendListResult(std::nullopt); }});
    changed.notify();
}

void FriendDetailsController::LoadFriendListResult(std::optional<FriendList> answer) {
    isLoading_ = false;
    hasFailed_ = !answer;
    // A failed reload keeps the older list and only sets hasFailed_; the retry below is for having
    // no list at all.
    if (answer) list_ = std::move(answer);
    // Without a list nobody is blocked, and no friend is seated opposite.
    if (!list_) tasks_.after(retryDelay, [this] { LoadFriendsFromCloud(); });
    changed.notify();
}

void FriendDetailsController::ClearFriends() {
    load_.renew();
    changes_.renew();
    tasks_.stopAll();
    list_.reset();
    isLoading_ = hasFailed_ = false;
    changed.notify();
}

void FriendDetailsController::AddFriendToPlayfabAccount(const std::string& playerId, Done done) {
    const auto OnAddFriendResult = [this, done] {
        // The reload has merely begun when done is called, so the new friend may not be in the
        // list yet.
        LoadFriendsFromCloud();
        done(true);
    };
    backend_.addFriend(playerId, {changes_, OnAddFriendResult, [done](const ServiceError&) { done(false); }});
}

void FriendDetailsController::setBlocked(const std::string& playerId, bool isBlocked, Done done) {
    const auto settle = [this, playerId, isBlocked, done](bool isDone) {
        // Also after a success: a list that was loaded meanwhile may be older than the tag.
        markBlocked(playerId, isDone ? isBlocked : !isBlocked);
        done(isDone);
    };
    // Shown before the backend answers. If blocking fails, settle marks the friend as not blocked
    // again.
    markBlocked(playerId, isBlocked);
    backend_.setFriendTag(playerId, isBlocked ? wire::friendTag::blocked : wire::friendTag::none,
                          {changes_, [settle] { settle(true); }, [settle](const ServiceError&) { settle(false); }});
}

void FriendDetailsController::markBlocked(const std::string& playerId, bool isBlocked) {
    // Without a change nobody is notified. The method needs this-> because the parameter of the
    // same name hides it.
    if (!list_ || this->isBlocked(playerId) == isBlocked) return;
    for (Friends& record : list_->friendsList) {
        if (record.PlayFabID == playerId) record.isBlocked = isBlocked;
    }
    changed.notify();
}

}  // namespace vantorra
