#pragma once

#include <functional>
#include <optional>
#include <string>

#include "login/TitleDataReader.h"

namespace vantorra {

/// What the rest of the client does at the moments of a login, listed in the order in which they come.
struct LoginHooks {
    using Call = std::function<void()>;
    static void nothing() {}

    /// The player has asked to log in: the lobby's carousel goes back to its resting place.
    Call onLoginStarted = nothing;

    RemoteRecordHooks records;
    /// The leaderboards load afresh after every login.
    Call clearLeaderboards = nothing;
    /// Another account than the last one has logged in: nothing of the last one's may stay, his friends least of all.
    Call onAccountChanged = nothing;
    Call ConnectToChatServer = nothing;
    Call RequestAds = nothing;
    /// Decides on today's offer, from the "SPECIAL_OFFER" record if there is one. `profile.LAST_LOGIN_TIME` is set.
    std::function<void(const std::optional<std::string>& json)> InitializeSpecialOffer = [](const auto&) {};
    /// The record's time of the last prize is known, and what is owed is about to be paid: a spin whose confirmation
    /// never came is settled.
    Call settleUnconfirmedSpin = nothing;
    /// The login is complete, for whatever waited for it: the attribution event, a purchase, an invitation.
    Call onLoggedIn = nothing;

    /// A new Facebook account is reminded of the daily wheel.
    Call PostDailyPrizeWheelNotification = nothing;
    /// The Facebook name has arrived: the lobby shows itself.
    std::function<void(bool useWheelOfFortune)> ShowPanel = [](bool) {};

    /// A link or a logout brings the login screen back: the settings close, and the lobby fades out and waits.
    Call leaveLobby = nothing;
    /// A logout: chat disconnects, dialogs close, and the offer, the wheel, the ads and the support form are reset.
    Call onLoggedOut = nothing;
};

}  // namespace vantorra
