#pragma once

#include <string>

#include "platform/services/BackendClient.h"

namespace vantorra {

class Log;
class RoomClient;
struct RemoteSettings;

/// Facts about the player for the operator's analysis. Nothing waits for them, and one that fails is lost.
class PlayerEvents {
public:
    PlayerEvents(const RemoteSettings& remote, BackendClient& backend, const RoomClient& rooms, const Log& log)
        : remote_(remote), backend_(backend), rooms_(rooms), log_(log) {}

    /// The login found coins of a failed add.
    void PlayfabCoinAddedEvent(int coin);

    /// The master has started a deal: who sits in the `seatCount` seats of the room, and for what stake.
    void PlayerGameStartedPlayfabEvent(int seatCount);

    /// The session of the last login, which a telemetry event must carry.
    AuthenticationContext pfContext;

private:
    TextMap seatedPlayers(int seatCount) const;
    void writePlayerEvent(const std::string& name, const wire::Value& body);
    void writeTelemetryEvent(const std::string& name, TextMap tags);

    const RemoteSettings& remote_;
    BackendClient& backend_;
    const RoomClient& rooms_;
    const Log& log_;
    Lifetime lifetime_;
};

}  // namespace vantorra
