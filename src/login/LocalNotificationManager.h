#pragma once

namespace vantorra {

class Clock;
class LocalNotifications;
class LocalizationManager;
class UserSettings;

/// Reminds the player of the daily prize wheel.
class LocalNotificationManager {
public:
    LocalNotificationManager(LocalNotifications& notifications, const Clock& clock, const LocalizationManager& texts,
                             const UserSettings& settings);

    /// Adds one reminder for a little over a day from now, unless the player has switched notifications off.
    void PostDailyPrizeWheelNotification();

private:
    LocalNotifications& notifications_;
    const Clock& clock_;
    const LocalizationManager& texts_;
    const UserSettings& settings_;
};

}  // namespace vantorra
