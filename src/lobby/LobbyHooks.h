#pragma once

#include <functional>
#include <string>

#include "rules/GameMode.h"

namespace vantorra {

/// What the lobby needs from the floors above it, and from the panels that open over it.
struct LobbyHooks {
    using Call = std::function<void()>;
    static void nothing() {}

    // The login.
    /// `statusKey`, unless empty, is the text that the login screen gives as the reason.
    std::function<void(bool delete_keys, const std::string& statusKey)> onFacebookLogout = [](bool, const auto&) {};
    Call OpenLoginPanel = nothing;

    // The lobby's buttons.
    std::function<void(GameMode)> openTable = [](GameMode) {};
    std::function<void(GameMode)> searchTable = [](GameMode) {};
    Call openFriends = nothing;
    Call openLeaders = nothing;
    Call openShop = nothing;
    Call openSettings = nothing;
    /// A tap on the player's own picture.
    Call openProfile = nothing;

    // Entering the lobby.
    /// A daily prize is due.
    Call openWheelOfFortune = nothing;
    /// The first lobby of this run, with nothing else to show: the special offer opens if one is running.
    Call openOffer = nothing;

    // The connection.
    Call ConnectToChatServer = nothing;
    Call disconnectChat = nothing;
    Call StopTimerForDiscount = nothing;
    Call CalculateDiscountTimer = nothing;

    // Tables.
    /// While it is, a joined room is the tournament's business and no table is set up.
    std::function<bool()> isTournamentModeActive = [] { return false; };
    /// This client's room exists: a friend chosen beforehand can be invited.
    Call onCreatedRoom = nothing;
    /// The table screen opens: the search and the last table's gifts make way.
    Call onGamePanelOpened = nothing;
    /// A join by name has failed: the search, if it is open, runs again.
    Call onJoinFailed = nothing;
    /// Back from a table, or from the way to one: what was open there closes, and ads load.
    Call onBackInLobby = nothing;
    /// After that, when the player has left for good and may be shown an ad.
    Call ShowInterstitalAdmob = nothing;
};

}  // namespace vantorra
