#include "login/PushRegistration.h"

#include "account/PlayerProfile.h"
#include "platform/device/Log.h"

namespace vantorra {
namespace {

constexpr auto pushKey = "PUSH_KEY";

/// As they are numbered in the log.
enum Reason { NoRecord = 1, TokenChanged = 2, NotRegisteredYet = 3 };

}  // namespace

void PushRegistration::registerIfNeeded(const std::optional<TextMap>& record) {
    if (!record)
        RegisterForPush(NoRecord);
    else if (!record->contains(pushKey))
        RegisterForPush(NotRegisteredYet);
    else if (!pushToken_.empty() && record->at(pushKey) != pushToken_)
        RegisterForPush(TokenChanged);
}

void PushRegistration::RegisterForPush(int reason) {
    log_.info("Register for push {}", reason);
    log_.info("playfabID-->{}, push token known: {}", profile_.PLAYFAB_ID, !pushToken_.empty());
    if (pushToken_.empty() || profile_.PLAYFAB_ID.empty()) return log_.info("Register for push problem.");

    const auto logOutcome = [this](std::string_view success) {
        return Reply<>{lifetime_, [this, success] { log_.info("{}", success); },
                       [this](const ServiceError& error) { log_.error("PlayFab: api error: {}", error.message); }};
    };
    backend_.updateUserData({{pushKey, pushToken_}}, logOutcome("Push Key Updated."));
    backend_.registerForPush(pushToken_, "Push notifications registered successfully",
                             logOutcome("PlayFab: Push Registration Successful"));
}

}  // namespace vantorra
