#pragma once

#include <functional>

#include "rules/Slot.h"

namespace vantorra {

/// The end of an animation that the game waits for. It is called once, and never after the table has been cleaned.
using Done = std::function<void()>;

/// The taps on the table screen that are not moves.
struct TableViewHooks {
    std::function<void()> onStartGameButtonClicked = [] {};
    std::function<void()> onInviteClicked = [] {};
    std::function<void()> SetReadyWhenGameFinish = [] {};
    /// The exit of the match-end panel, and the yes of the leave confirmation, which is still open during the call.
    std::function<void()> onBackToLobbyButtonClick = [] {};
    std::function<void()> OpenCloseSettingsPanel = [] {};
    std::function<void()> OpenCloseChatPanel = [] {};
    std::function<void(Slot)> SelectPlayerToGift = [](Slot) {};
    std::function<void(Slot)> LoadInGamePlayerInfo = [](Slot) {};
};

}  // namespace vantorra
