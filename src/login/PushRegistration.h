#pragma once

#include <optional>
#include <string>

#include "platform/services/BackendClient.h"

namespace vantorra {

class Log;
struct PlayerProfile;

/// Tells the backend which device the player's pushes go to.
class PushRegistration {
public:
    PushRegistration(const PlayerProfile& profile, BackendClient& backend, const Log& log)
        : profile_(profile), backend_(backend), log_(log) {}

    /// A token that arrives after a login is registered at the next one.
    void OnTokenReceived(std::string token) { pushToken_ = std::move(token); }
    Lifetime::Watch lifetime() const { return lifetime_; }

    /// At a login: registers the token unless the player record has it already.
    void registerIfNeeded(const std::optional<TextMap>& record);

private:
    void RegisterForPush(int reason);

    const PlayerProfile& profile_;
    BackendClient& backend_;
    const Log& log_;
    std::string pushToken_;
    Lifetime lifetime_;
};

}  // namespace vantorra
