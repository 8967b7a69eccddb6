#pragma once

#include <string>
#include <vector>

#include "wire/Protocol.h"
#include "wire/Rooms.h"

namespace vantorra {

/// Who made a call, as the server vouches for it and as things stood when it arrived.
struct RpcSender {
    int actor = 0;
    std::string name;  ///< his backend id
    bool isMaster = false;
    bool isLocal = false;  ///< this very client
};

/// The events of the room service. Each comes from `RoomClient::update`, when the client's state already shows it, and
/// may call anything on the client.
class RoomListener {
public:
    virtual ~RoomListener() = default;

    /// After a connection is made, and again after every `onLeftRoom`.
    virtual void onConnectedToMaster() {}
    /// A connection was lost, or ended by `disconnect` or a pause. Its room is left without `onLeftRoom`.
    virtual void onDisconnected() {}
    /// An attempt to connect ends in `onConnectedToMaster` or in one of these two.
    virtual void onConnectionFailed() {}
    virtual void onUserLimitReached() {}
    /// The session ticket is unknown, has expired, or is one link too many: no room is to be had before the next
    /// `signIn`, and `RoomClient::canSignIn` is false until then.
    virtual void onSignInRefused() {}

    /// Comes just before the creator's `onJoinedRoom`.
    virtual void onCreatedRoom() {}
    virtual void onJoinedRoom() {}
    virtual void onLeftRoom() {}
    /// After each of these three the client is on the master server again, without an `onConnectedToMaster`.
    virtual void onCreateRoomFailed(wire::Refusal) {}
    virtual void onJoinRoomFailed(wire::Refusal) {}
    virtual void onRandomJoinFailed(wire::Refusal) {}
    /// Empty too when the request was refused.
    virtual void onRoomList(const std::vector<wire::RoomListing>&) {}

    virtual void onPlayerJoined(const wire::Player&) {}
    /// If he was the master, the room has its new one already, and `onMasterSwitched` follows.
    virtual void onPlayerLeft(const wire::Player&) {}
    virtual void onMasterSwitched(const wire::Player& /*newMaster*/) {}
    /// Another client made a networked object.
    virtual void onInstantiated(const std::string& /*templateName*/, const RpcSender&) {}
};

}  // namespace vantorra
