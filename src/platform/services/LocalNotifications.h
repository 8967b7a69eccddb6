#pragma once

#include <string>

#include "platform/device/Clock.h"

namespace vantorra {

struct NotificationChannel {
    enum class Importance { Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string largeIcon;
    std::string smallIcon;
    Time fireTime;
};

/// Reminders that the device shows by itself when they fall due.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    /// Adds to those already scheduled. One for a channel that was never registered is dropped.
    virtual void schedule(const LocalNotification& notification, const std::string& channelId) = 0;
};

}  // namespace vantorra
