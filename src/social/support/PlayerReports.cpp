/*
 * Sends a report on a player to the backend and shows one of two banners with the outcome. The
 * reported photo is hidden before the request goes out, whatever the answer will be.
 */
#include "social/support/PlayerReports.h"

#include "account/PlayerProfile.h"
#include "account/ui/NotificationPanel.h"
#include "account/ui/Ui.h"
#include "platform/services/BackendClient.h"
#include "table/view/SeatViews.h"

namespace vantorra {

PlayerReports::PlayerReports(Ui& ui, const PlayerProfile& profile, BackendClient& backend, SeatViews& seats)
    : profile_(profile),
      backend_(backend),
      seats_(seats),
      reported_(ui.add<NotificationPanel>(Layer::Banners, "playerReportedSuccesfullyNotification",
                                          BannerLook{.text = "report.sent", .icon = "icons/flag", .waitTime = 3s})),
      notReported_(
          ui.add<NotificationPanel>(Layer::Banners, "playerCantReportedNotification",
                                    BannerLook{.text = "report.failed", .icon = "icons/warning", .waitTime = 3s})) {}

void PlayerReports::ReportPlayer(const std::string& playfabId, Slot slot) {
    // Comes before the other steps, so that reporting oneself neither hides a photo nor reaches
    // the backend.
    if (playfabId == profile_.PLAYFAB_ID) return notReported_.show();
    seats_.hidePhoto(slot);
    // The callbacks use this object after the call has returned, so lifetime_ is passed along with
    // them. A failure changes only the banner; the photo stays hidden.
    backend_.reportPlayer(
        playfabId, {lifetime_, [this] { reported_.show(); }, [this](const ServiceError&) { notReported_.show(); }});
}

}  // namespace vantorra
