#pragma once

#include <set>
#include <vector>

#include "platform/engine/Tasks.h"
#include "platform/services/LocalNotifications.h"

namespace vantorra {

class NotificationPanel;
class Preferences;
class Ui;
class UserSettings;

/// Local notifications on a desktop: kept in the preferences, and shown as a banner if they fall due while the game
/// runs and the player's switch is on.
class BannerNotifications final : public LocalNotifications {
public:
    BannerNotifications(Ui& ui, const Clock& clock, Preferences& preferences, const UserSettings& settings);

    void registerChannel(const NotificationChannel& channel) override { channels_.insert(channel.id); }
    void schedule(const LocalNotification& notification, const std::string& channelId) override;

private:
    void load();
    void pendingChanged();
    void showDue();

    const Clock& clock_;
    Preferences& preferences_;
    const UserSettings& settings_;
    NotificationPanel& banner_;
    Tasks tasks_;

    std::set<std::string> channels_;
    std::vector<LocalNotification> pending_;
};

}  // namespace vantorra
