#pragma once

#include <string_view>

#include "account/ChangeSignal.h"

namespace vantorra {

class Preferences;

/// The four switches of the settings panel. They live in the preference store, and all start at 1.
class UserSettings {
public:
    explicit UserSettings(Preferences& preferences);

    /// A reference that follows the switch, for the sound player to hold.
    const bool& isGameSound() const { return isGameSound_; }
    bool isChatEnabledFromSettings() const;
    /// One tap plays a card; otherwise the first tap raises it and the second plays it.
    bool isOneClickCardOptionActive() const;
    bool isNotificationsEnabledFromSettings() const;

    void ChangeSoundState();
    void ChangeChatState();
    void ChangeCardClickState();
    void ChangeNotificationsState();

    /// A switch was flipped.
    ChangeSignal changed;

private:
    bool isSet(std::string_view key) const;
    void flip(std::string_view key);

    Preferences& preferences_;
    bool isGameSound_;
};

}  // namespace vantorra
