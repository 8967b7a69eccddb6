#pragma once

#include <map>
#include <string>

namespace vantorra {

class BackendClient;
class Log;
class RoomClient;
struct PlayerProfile;
struct RemoteSettings;

/// Facts about the player for the operator's analysis. Nothing waits for them, and one that fails is lost.
class PlayerEvents {
public:
    PlayerEvents(const PlayerProfile& profile, const RemoteSettings& remote, BackendClient& backend,
                 const RoomClient& rooms, const Log& log)
        : profile_(profile), remote_(remote), backend_(backend), rooms_(rooms), log_(log) {}

    /// The login found coins of a failed add.
    void PlayfabCoinAddedEvent(int coin);

    /// The master has started a deal: who sits in the `seatCount` seats of the room, and for what stake.
    void PlayerGameStartedPlayfabEvent(int seatCount);

private:
    std::map<std::string, std::string> seatedPlayers(int seatCount) const;

    const PlayerProfile& profile_;
    const RemoteSettings& remote_;
    BackendClient& backend_;
    const RoomClient& rooms_;
    const Log& log_;
};

}  // namespace vantorra
