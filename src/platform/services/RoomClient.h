#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/RoomCopy.h"
#include "platform/services/RoomListener.h"
#include "platform/services/ServiceConnection.h"

namespace vantorra {

enum class RpcTarget {
    AllViaServer,  ///< everybody, the sender included, in the server's one order
    All,           ///< everybody; the sender's own handler runs inside the call
};

/// The client's end of the room service. A request that the state does not allow answers false and raises no event.
class RoomClient {
public:
    using Duration = ServiceConnection::Duration;
    using RpcHandler = std::function<void(const wire::Value::Array& arguments, const RpcSender& sender)>;

    enum class State { Disconnected, Connecting, OnMaster, Joining, InRoom, Leaving };

    RoomClient(Link& link, const Log& log) : connection_(link, log) {}

    /// Listeners are told in the order of their adding. Both calls are safe inside an event.
    void addListener(RoomListener& listener);
    void removeListener(RoomListener& listener);
    /// One handler a name; an empty one removes it. A call that has no handler is dropped.
    void onRpc(std::string method, RpcHandler handler);

    /// Delivers what has arrived and keeps the connection alive. Called once a frame, paused or not.
    void update(Duration elapsed);
    /// A paused client raises no events, and gives up its connection after the background time-out.
    void setPaused(bool isPaused);
    void setBackgroundTimeout(Duration timeout) { backgroundTimeout_ = timeout; }

    /// Clients meet only those of the same `gameVersion`. Needs Disconnected.
    bool connect(std::string gameVersion);
    /// `onDisconnected` follows, unless there was neither a connection nor an attempt.
    void disconnect();
    State state() const { return state_; }
    bool isConnecting() const { return state_ == State::Connecting; }
    bool isConnected() const { return state_ != State::Disconnected && state_ != State::Connecting; }
    /// Connected and ready to create or join a room.
    bool isOnMaster() const { return state_ == State::OnMaster; }
    int playersOnline() const { return playersOnline_; }
    std::chrono::milliseconds ping() const { return connection_.roundTrip(); }

    /// Takes the backend id as the player's name, which the session ticket must prove. Name and properties may be set
    /// at any time, and hold for every later connection; a refused ticket is forgotten.
    void signIn(std::string accountId, std::string ticket);
    /// A connection made now would sign in at once. The service closes a link that does not, within seconds.
    bool canSignIn() const { return !ticket_.empty(); }
    void setPlayerProperties(const wire::Properties& changes);
    /// Its `actor` is 0 outside a room.
    const wire::Player& localPlayer() const { return localPlayer_; }
    const std::string& playerName() const { return localPlayer_.name; }

    /// These four need OnMaster. The service names a room whose `name` is empty; a random join takes the fullest.
    bool createRoom(const std::string& name, const wire::RoomOptions& options);
    bool joinRoom(const std::string& name);
    bool joinRandomRoom(const wire::RoomQuery& query);
    bool requestRoomList(const wire::RoomQuery& query);

    /// Null outside a room, and so from the moment of `leaveRoom`. Do not keep it across a call that may leave.
    const wire::Room* room() const { return room_ ? &room_->room() : nullptr; }
    bool inRoom() const { return room_.has_value(); }
    bool isMaster() const { return room_ && room_->room().master().actor == room_->ownActor(); }

    /// The rest need InRoom. Nothing more of the room is delivered after leaving it.
    bool leaveRoom();
    /// Shows in the own copy at once, and reaches the others in order with the RPCs.
    bool setRoomProperties(const wire::Properties& changes);
    /// Changes the own copy only.
    bool setLocalRoomProperties(const wire::Properties& changes);
    bool rpc(std::string_view method, RpcTarget target, wire::Value::Array arguments = {});
    /// Every other client gets `onInstantiated`; the own object is the caller's to make.
    bool instantiate(std::string_view templateName);

private:
    void handle(const ServiceConnection::Event& event);
    void handleMessage(const wire::Value& message);
    void handleRoomMessage(std::string_view op, const wire::Value& message);
    void handleWelcome();
    void handleRefusal(std::string_view request, wire::Refusal refusal);
    void refuseSignIn();
    void handleJoined(const wire::Value& message);
    void handleRoomList(const wire::Value& message);
    void handlePlayerLeft(int actor);
    void call(std::string_view method, const wire::Value::Array& arguments, const RpcSender& sender);

    bool requestRoom(const wire::Value& request);
    void sendTicket();
    void enter(State state);
    void notify(const std::function<void(RoomListener&)>& event);
    void notifyInRoom(const std::function<void(RoomListener&)>& event);

    ServiceConnection connection_;
    std::vector<RoomListener*> listeners_;
    std::map<std::string, RpcHandler, std::less<>> rpcHandlers_;

    State state_ = State::Disconnected;
    std::optional<RoomCopy> room_;  ///< there exactly while InRoom
    wire::Player localPlayer_;
    std::string ticket_;
    int playersOnline_ = 0;

    bool isDisconnectUntold_ = false;
    std::optional<Duration> pausedFor_;
    Duration backgroundTimeout_ = wire::silenceLimit;
};

}  // namespace vantorra
