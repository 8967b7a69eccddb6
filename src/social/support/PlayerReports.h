#pragma once

#include <string>

#include "platform/services/Reply.h"
#include "rules/Slot.h"

namespace vantorra {

class BackendClient;
class NotificationPanel;
class SeatViews;
class Ui;
struct PlayerProfile;

/// Reports another player at the table to the operator.
class PlayerReports {
public:
    PlayerReports(Ui& ui, const PlayerProfile& profile, BackendClient& backend, SeatViews& seats);

    /// Takes the photo at his `slot` away at once, and says how the report went when the backend has answered.
    /// Nobody can report himself.
    void ReportPlayer(const std::string& playfabId, Slot slot);

private:
    const PlayerProfile& profile_;
    BackendClient& backend_;
    SeatViews& seats_;
    NotificationPanel& reported_;
    NotificationPanel& notReported_;
    Lifetime lifetime_;
};

}  // namespace vantorra
