/*
 * Runs the functions a client calls by name and answers each with rows of text. `runCloudFunction`
 * picks the function and checks its parameter where it has one. The friend list and both
 * leaderboards take their Facebook columns from `facebookFields`, which cleans the names so that a
 * row still splits correctly at "/". A column added to a row must keep to that rule too.
 */
#include "server/backend/CloudFunctions.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "server/Call.h"
#include "server/Stores.h"
#include "server/store/Refusal.h"

namespace vantorra::server {
namespace {

using Rows = std::vector<std::string>;

constexpr std::size_t maxInvitationLength = 1000;

struct FacebookFields {
    std::string id{wire::undefinedField};
    std::string name{wire::undefinedField};
};

/// A player whose photo is hidden or banned keeps his name, and has an empty id: the client then asks for no picture.
FacebookFields facebookFields(Stores& stores, const std::string& accountId, PublicProfile profile) {
    // Without a linked Facebook account both fields keep their "undefined" default, which differs
    // from the empty id of a hidden photo.
    if (!profile.facebookId) return {};
    // A player without this record counts as "0", so his photo is shown. Any text other than "0"
    // hides it.
    const bool isPhotoShown = stores.records.get(accountId, "IS_FBOOK_PHOTO_BAN").value_or("0") == "0";
    // A slash in a name would add a field to the row: "A/B" is sent as "A-B".
    std::ranges::replace(profile.facebookName, '/', '-');
    return {isPhotoShown ? *profile.facebookId : "", profile.facebookName};
}

void appendBoard(Rows& rows, Stores& stores, const std::vector<Standing>& standings) {
    // The count comes first and tells how many rows follow: two standings give "count/2" and then
    // two rows.
    rows.push_back(fmt::format("count/{}", standings.size()));
    for (const auto& [accountId, value] : standings) {
        const FacebookFields facebook = facebookFields(stores, accountId, stores.accounts.profile(accountId));
        rows.push_back(fmt::format("{}/{}/{}/{}", value, accountId, facebook.id, facebook.name));
    }
}

std::string_view boardStatistic(const wire::Value& parameter) {
    // Returns the constant's own text rather than the parameter's, so the view does not depend on
    // the request body.
    for (const std::string_view name : {wire::statistic::coins, wire::statistic::weekly})
        if (parameter.text() == name) return name;
    throw Refusal(wire::error::invalidParams, "There is no such leaderboard.");
}

Rows loadFriendList(Stores& stores, const std::string& accountId) {
    // The first row is the server's time, in the same format as the friends' last logins, so the
    // client can compare them without trusting its own clock.
    Rows rows{formatTimestamp(timestamp(stores.host))};
    for (const auto& [friendId, tag] : stores.friends.of(accountId)) {
        const PublicProfile profile = stores.accounts.profile(friendId);
        const FacebookFields facebook = facebookFields(stores, friendId, profile);
        rows.push_back(fmt::format("{}/{}/{}/{}/{}/{}", friendId, formatTimestamp(profile.lastLogin), facebook.id, tag,
                                   facebook.name, profile.coins));
    }
    return rows;
}

Rows loadLeaderboardGlobal(Stores& stores, const std::string& accountId, std::string_view statistic) {
    // The "?" stays in the first row when the player has no such statistic, so the board's count
    // is the second row either way.
    Rows rows{"?"};
    if (const auto value = stores.statistics.get(accountId, statistic)) {
        // The client splits the first field at "-", so the value must carry no sign.
        rows[0] = fmt::format("{}-{}/{}", statistic, std::max(*value, 0),
                              stores.statistics.placeOf({accountId, *value}, statistic));
    }
    appendBoard(rows, stores, stores.statistics.top(statistic, wire::globalLeaderboardSize));
    return rows;
}

Rows loadLeaderboardFriend(Stores& stores, const std::string& accountId, std::string_view statistic) {
    Rows rows;
    appendBoard(rows, stores, stores.statistics.topOfFriends(accountId, statistic, wire::friendLeaderboardSize));
    return rows;
}

Rows loadFriendStats(Stores& stores, const std::string& playerId) {
    const int coins = stores.accounts.profile(playerId).coins;
    Rows rows;
    for (const std::string_view key : {"NUM_PLAYED", "NUM_WIN", "XP"}) {
        // The record is that player's own text: only a number of it is passed on.
        const std::string text = stores.records.get(playerId, key).value_or("");
        // The count stays 0 unless the text starts with a number that fits: "12/7" gives 12, while
        // "abc", an empty text or a number too large for an int gives 0.
        int count = 0;
        std::from_chars(text.data(), text.data() + text.size(), count);
        rows.push_back(fmt::format("{}/{}", key, count));
    }
    rows.push_back(fmt::format("{}/{}", wire::statistic::coins, coins));
    return rows;
}

Rows sendPushToFriend(Stores& stores, const Call& call, const wire::Value& parameter) {
    const std::string& accountId = call.accountId;
    const std::string& targetId = requireText(parameter, "TargetId");
    const std::string& invitation = requireText(parameter, "FunctionMessage", maxInvitationLength);
    // Looks at the sender's list, whereas the block below is looked up on the target's.
    stores.friends.requireFriend(accountId, targetId);
    // One who has been blocked is answered as if his push had gone out, so that the block is not shown to him.
    const bool isBlocked = stores.friends.hasBlocked(targetId, accountId);
    if (isBlocked) call.unheard = UnheardMessage{targetId, invitation};
    // For a blocked sender the devices are only counted, so the answer has the same form but
    // nothing is sent.
    const int devices = isBlocked ? stores.pushes.devicesOf(targetId)
                                  : stores.pushes.sendToAccount(targetId, "A friend invites you to a table.",
                                                                {{"message", invitation}, {"playerID", accountId}});
    return {fmt::format("devices/{}", devices)};
}

}  // namespace

Rows runCloudFunction(Stores& stores, const Call& call) {
    namespace function = wire::cloudFunction;
    const std::string& accountId = call.accountId;
    const std::string& name = requireText(call.body, "FunctionName");
    const wire::Value& parameter = call.body["FunctionParameter"];
    if (name == function::loadFriendList) return loadFriendList(stores, accountId);
    if (name == function::loadLeaderboardGlobal)
        return loadLeaderboardGlobal(stores, accountId, boardStatistic(parameter));
    // The board's name is checked while the arguments are evaluated, so an unknown one is refused
    // before anything is loaded.
    if (name == function::loadLeaderboardFriend)
        return loadLeaderboardFriend(stores, accountId, boardStatistic(parameter));
    if (name == function::loadFriendStats) return loadFriendStats(stores, parameter.text());
    if (name == function::sendPushToFriend) return sendPushToFriend(stores, call, parameter);
    throw Refusal(wire::error::notFound, "There is no such function.");
}

}  // namespace vantorra::server
