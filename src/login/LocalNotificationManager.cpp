/*
 * Composes the reminder of the daily wheel and hands it to the platform's notifications with a
 * fixed delay. The constructor registers the channel, since schedule() names it and an
 * implementation may drop reminders for a channel it does not know.
 */
#include "login/LocalNotificationManager.h"

#include "account/UserSettings.h"
#include "account/text/LocalizationManager.h"
#include "platform/services/LocalNotifications.h"

namespace vantorra {
namespace {

constexpr auto channelId = "channel_id";
// A day and two minutes: 24 * 3600 + 120.
constexpr std::chrono::seconds dailyWheelPrizeResetSeconds{86'520};

// Any language without a line of its own gets the English text.
const char* dailyWheelPrizeText(std::string_view language) {
    if (language == "tr") return "Vantorra Online'da rakipleriniz sizi bekliyor!";
    if (language == "de") return "Spielen Sie Vantorra jetzt online!";
    if (language == "fr") return "Jouer à Vantorra en ligne dès maintenant!";
    if (language == "es") return "¡Tu regalo diario está listo para recoger!";
    return "Play Vantorra Online now!";
}

}  // namespace

LocalNotificationManager::LocalNotificationManager(LocalNotifications& notifications, const Clock& clock,
                                                   const LocalizationManager& texts, const UserSettings& settings)
    : notifications_(notifications), clock_(clock), texts_(texts), settings_(settings) {
    notifications_.registerChannel({.id = channelId,
                                    .name = "Duror Channel",
                                    .description = "Generic notifications",
                                    .importance = NotificationChannel::Importance::High});
}

void LocalNotificationManager::PostDailyPrizeWheelNotification() {
    if (!settings_.isNotificationsEnabledFromSettings()) return;
    // The text is chosen now, in the current language: a later change of language does not alter a
    // reminder already scheduled.
    notifications_.schedule({.title = "Vantorra Online",
                             .text = dailyWheelPrizeText(texts_.Language()),
                             .largeIcon = "duror_large_icon",
                             .smallIcon = "duror_icon_1",
                             .fireTime = clock_.now() + dailyWheelPrizeResetSeconds},
                            channelId);
}

}  // namespace vantorra
