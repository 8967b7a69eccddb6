/*
 * Sends invitations as pushes through a cloud function, within a limit kept in the preferences,
 * and picks invitations out of the pushes that arrive. A send passes the limit check, counts as
 * under way until its answer, and moves into the stored count only on success. An arriving
 * invitation waits in received_ until the player is logged in, and is then passed to onInvitation.
 */
#include "social/friends/PushInvitations.h"

#include <utility>

#include "account/AccountDataScript.h"
#include "platform/device/Clock.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/services/ClientConfig.h"
#include "platform/services/PushClient.h"

namespace vantorra {
namespace {

constexpr auto lastPushKey = "LastPushNotification";
constexpr auto countKey = "PushNotificationCount";
constexpr std::size_t pushFields = 8;

// The key that holds the invitation does not matter: the first value that starts with
// CHAT_INVITATION and has at least 8 fields is taken. The sender's ID comes from its own entry,
// and without that there is no invitation.
std::optional<Invitation> invitationIn(const PushMessage& message) {
    const auto sender = message.data.find("playerID");
    if (sender == message.data.end()) return std::nullopt;
    for (const auto& [key, value] : message.data) {
        const Fields fields = splitFields(value);
        if (fields[0] == CHAT_INVITATION && fields.size() >= pushFields) return readInvitation(sender->second, fields);
    }
    return std::nullopt;
}

}  // namespace

PushInvitations::PushInvitations(BackendClient& backend, const AccountDataScript& account, Preferences& preferences,
                                 const Clock& clock, const ClientConfig& config, const Log& log)
    : backend_(backend), account_(account), preferences_(preferences), clock_(clock), config_(config), log_(log) {}

bool PushInvitations::isEnabled() const {
    return account_.remote.FIREBASE_CLOUD_MESSAGING_FOR_INVITE == 1;
}

// More than a mere question, as it also sets the stored count back to 0 when the last push is too
// old, missing or unreadable. Pushes still under way are added, so that quick sends cannot slip
// past the limit: with a limit of 5, 4 stored and 1 under way, the next is refused.
bool PushInvitations::CheckLastSendedFirebaseMessageDate() {
    const auto lastPush = parseTime(preferences_.getString(lastPushKey));
    if (!lastPush || clock_.now() - *lastPush > std::chrono::hours(account_.remote.pushResetHour))
        preferences_.setInt(countKey, 0);
    return saturatingAdd(preferences_.getInt(countKey), pushesUnderWay_) < account_.remote.maxPushCountBeforeReset;
}

void PushInvitations::SendPushNotificationToFriend(const std::string& targetID, const std::string& functionMessage,
                                                   std::function<void(bool)> done) {
    if (!CheckLastSendedFirebaseMessageDate()) {
        log_.info("Cannot send push notification");
        return done(false);
    }
    log_.info("Send notification to--->{}", account_.profile.PLAYFAB_ID);
    const auto onSent = [this, done](const std::vector<std::string>& rows) {
        // The push leaves this number and enters the stored count before done runs, so a check
        // made from there counts it just once.
        --pushesUnderWay_;
        ResultPush(rows);
        done(true);
    };
    const auto onFailed = [this, done](const ServiceError& error) {
        // A failed push leaves the stored count and time as they were, and so uses up nothing.
        --pushesUnderWay_;
        if (error.name == wire::error::unreadableAnswer) log_.error("error result push");
        done(false);
    };
    // Both callbacks take this back. They use this object, which is why lifetime_ goes along with
    // the request.
    ++pushesUnderWay_;
    backend_.callFunction(wire::cloudFunction::sendPushToFriend,
                          wire::Value::Object{{"TargetId", targetID}, {"FunctionMessage", functionMessage}},
                          {lifetime_, onSent, onFailed});
}

void PushInvitations::ResultPush(const std::vector<std::string>& rows) {
    for (std::size_t row = 0; row < rows.size(); ++row) log_.warning("LOGS[{}]:{}", row, rows[row]);
    // Written on each success, so the hours until the reset run from the latest push, not from the
    // first of a series.
    preferences_.setString(lastPushKey, formatTime(clock_.now()));
    // Accounts listed in ourPlayfabIDs do not use up the limit.
    if (std::ranges::count(config_.ourPlayfabIDs, account_.profile.PLAYFAB_ID) == 0)
        preferences_.setInt(countKey, saturatingAdd(preferences_.getInt(countKey), 1));
}

void PushInvitations::OnMessageReceived(const PushMessage& message) {
    log_.info("PlayFab: Received a new message from: {}", message.from);
    for (const auto& [key, value] : message.data) log_.info("PlayFab data element: {},{}", key, value);
    if (message.notificationOpened) log_.info("Notification From Friend Clicked!!!...");
    // A push without an invitation leaves one that is still waiting in place; a newer invitation
    // replaces it.
    if (auto invitation = invitationIn(message)) received_ = std::move(invitation);
    if (account_.profile.isLoggedIn()) GameInvitationCheck();
}

void PushInvitations::GameInvitationCheck() {
    // Emptied before anything else, so a second call, even from within onInvitation, finds
    // nothing. The player's own invitation is dropped here as well.
    const auto invitation = std::exchange(received_, std::nullopt);
    if (!invitation || invitation->inviter.id == account_.profile.PLAYFAB_ID) return;
    log_.info("Game invitation received...");
    onInvitation(*invitation);
}

}  // namespace vantorra
