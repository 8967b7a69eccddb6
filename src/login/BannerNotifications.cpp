/*
 * Keeps reminders in memory and in the preferences, and shows those that fall due on a banner.
 * Each change of the list is followed by pendingChanged(), which rewrites the stored copy and
 * restarts the watch, or clears both when nothing is pending. Channels are not stored: they must
 * be registered before schedule() is called, or the reminder is dropped.
 */
#include "login/BannerNotifications.h"

#include "account/UserSettings.h"
#include "account/ui/NotificationPanel.h"
#include "account/ui/Ui.h"
#include "platform/device/Preferences.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

constexpr auto preferenceKey = "LocalNotifications";
/// The calendar is watched rather than waited for: it runs on while the game is paused or the machine sleeps.
constexpr Seconds watchPeriod = 5s;

}  // namespace

BannerNotifications::BannerNotifications(Ui& ui, const Clock& clock, Preferences& preferences,
                                         const UserSettings& settings)
    : clock_(clock),
      preferences_(preferences),
      settings_(settings),
      banner_(ui.add<NotificationPanel>(Layer::Banners, "localNotification", BannerLook{.icon = "icons/bell"})),
      tasks_(ui.engine) {
    load();
}

void BannerNotifications::schedule(const LocalNotification& notification, const std::string& channelId) {
    if (!channels_.contains(channelId)) return;
    pending_.push_back(notification);
    pendingChanged();
}

void BannerNotifications::load() {
    const auto stored = wire::parseJson(preferences_.getString(preferenceKey)).value_or(nullptr);
    for (const wire::Value& entry : stored.items()) {
        // An unreadable time gives an empty optional, which compares below every time, so that
        // entry is left out like one already past.
        const auto fireTime = parseTime(entry["fireTime"].text());
        if (fireTime > clock_.now())
            pending_.push_back({.title = entry["title"].text(), .text = entry["text"].text(), .fireTime = *fireTime});
    }
    pendingChanged();
}

void BannerNotifications::pendingChanged() {
    tasks_.stopAll();
    if (pending_.empty()) return preferences_.deleteKey(preferenceKey);

    wire::Value stored;
    for (const LocalNotification& each : pending_)
        stored.push(
            wire::Value::Object{{"title", each.title}, {"text", each.text}, {"fireTime", formatTime(each.fireTime)}});
    preferences_.setString(preferenceKey, wire::toJson(stored));
    tasks_.start().every(watchPeriod, [this] { showDue(); });
}

void BannerNotifications::showDue() {
    // Takes the first due entry in the order of the list, one at a time. The watch starts afresh
    // after it, so a second one due shows some 5 seconds later. With the player's switch off, a
    // due entry is dropped unseen.
    const auto due = std::ranges::find_if(pending_, [this](const auto& each) { return each.fireTime <= clock_.now(); });
    if (due == pending_.end()) return;
    if (settings_.isNotificationsEnabledFromSettings()) banner_.show(verbatim(due->title + "\n" + due->text));
    pending_.erase(due);
    pendingChanged();
}

}  // namespace vantorra
