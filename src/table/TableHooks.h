#pragma once

#include <functional>
#include <optional>
#include <string>

#include "rules/Seat.h"

namespace vantorra {

/// What a table needs from the floors above it.
struct TableHooks {
    // The lobby.

    /// The table has been left and its screen closed. `isForGood` is false for a player who may come back or go on
    /// alone.
    std::function<void(bool isForGood)> onLeftTable = [](bool) {};
    std::function<void()> StopGameStartTimer = [] {};
    std::function<void()> StartNewGameTimerWhenMasterClientSwitch = [] {};
    std::function<bool()> isNewGameTimerFinished = [] { return false; };
    std::function<bool()> isPrivateRoom = [] { return false; };
    /// After `onLeftTable`: the balance no longer covers the stake.
    std::function<void()> showNeedMoreCoins = [] {};
    /// Before `onLeftTable`: the others have sent this player away, and he has no game to go on with.
    std::function<void()> onSentAway = [] {};
    /// After that: look for another table.
    std::function<void()> SearchTable = [] {};

    // Friends, gifts, the shop and attribution.

    /// Empty when the friends list is not loaded.
    std::function<std::optional<bool>(const std::string& playerId)> isFriend = [](const std::string&) {
        return std::optional(false);
    };
    /// The cards are being dealt: the friend list makes way.
    std::function<void()> closeFriendList = [] {};
    /// The player has to act: friend details and gifts make way.
    std::function<void()> CloseOpenedPanelsInGame = [] {};
    /// The player has to play a card: the shop makes way too.
    std::function<void()> closeShop = [] {};
    /// The declarer has to play the open hand: the settings make way too.
    std::function<void()> closeSettings = [] {};
    /// A rebuilt table shows this gift at this seat again.
    std::function<void(Seat, int giftID)> redrawGift = [](Seat, int) {};
    std::function<void()> logGameStartEvent = [] {};
    std::function<void()> logGameFinishEvent = [] {};
};

}  // namespace vantorra
