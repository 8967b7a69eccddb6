/*
 * Keeps four on/off switches as integers in the preference store, where 1 means on. Flips write
 * the store, refresh the cached sound flag and then notify, so that a listener called from there
 * reads the new state. The chat, card and notification queries read the store at each call.
 */
#include "account/UserSettings.h"

#include "platform/device/Preferences.h"

namespace vantorra {
namespace {

constexpr std::string_view sound = "Sound";
constexpr std::string_view chat = "Chat";
constexpr std::string_view twoClicks = "CardClick";
constexpr std::string_view notifications = "Notifications";

}  // namespace

UserSettings::UserSettings(Preferences& preferences) : preferences_(preferences) {
    for (const auto key : {sound, chat, twoClicks, notifications})
        if (!preferences_.hasKey(key)) preferences_.setInt(key, 1);
    isGameSound_ = isSet(sound);
}

bool UserSettings::isChatEnabledFromSettings() const {
    return isSet(chat);
}

// Inverted: the stored switch stands for two taps, so its starting 1 gives false here and one flip
// to 0 gives true.
bool UserSettings::isOneClickCardOptionActive() const {
    return !isSet(twoClicks);
}

bool UserSettings::isNotificationsEnabledFromSettings() const {
    return isSet(notifications);
}

void UserSettings::ChangeSoundState() {
    flip(sound);
}

void UserSettings::ChangeChatState() {
    flip(chat);
}

void UserSettings::ChangeCardClickState() {
    flip(twoClicks);
}

void UserSettings::ChangeNotificationsState() {
    flip(notifications);
}

bool UserSettings::isSet(std::string_view key) const {
    return preferences_.getInt(key) == 1;
}

void UserSettings::flip(std::string_view key) {
    preferences_.setInt(key, isSet(key) ? 0 : 1);
    isGameSound_ = isSet(sound);
    changed.notify();
}

}  // namespace vantorra
