#include "account/UserSettings.h"

#include "platform/device/Preferences.h"

namespace vantorra {
namespace {

constexpr std::string_view kSound = "Sound";
constexpr std::string_view kChat = "Chat";
constexpr std::string_view kTwoClicks = "CardClick";
constexpr std::string_view kNotifications = "Notifications";

}  // namespace

UserSettings::UserSettings(Preferences& preferences) : preferences_(preferences) {
    for (const auto key : {kSound, kChat, kTwoClicks, kNotifications})
        if (!preferences_.hasKey(key)) preferences_.setInt(key, 1);
    isGameSound_ = isSet(kSound);
}

bool UserSettings::isChatEnabledFromSettings() const {
    return isSet(kChat);
}

bool UserSettings::isOneClickCardOptionActive() const {
    return !isSet(kTwoClicks);
}

bool UserSettings::isNotificationsEnabledFromSettings() const {
    return isSet(kNotifications);
}

void UserSettings::ChangeSoundState() {
    flip(kSound);
}

void UserSettings::ChangeChatState() {
    flip(kChat);
}

void UserSettings::ChangeCardClickState() {
    flip(kTwoClicks);
}

void UserSettings::ChangeNotificationsState() {
    flip(kNotifications);
}

bool UserSettings::isSet(std::string_view key) const {
    return preferences_.getInt(key) == 1;
}

void UserSettings::flip(std::string_view key) {
    preferences_.setInt(key, isSet(key) ? 0 : 1);
    isGameSound_ = isSet(kSound);
    changed.notify();
}

}  // namespace vantorra
