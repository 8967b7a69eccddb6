/*
 * Keeps one connection to the rooms service and a state that decides which requests and messages
 * are accepted. Requests check the state, send and return; their outcomes arrive through update,
 * which drains the connection into handle and on to the listeners and rpc handlers. The room copy
 * exists only in the InRoom state: handleJoined fills it, and enter, used for every other state,
 * drops it. The account, its ticket and the player's properties outlast a connection and are sent
 * again at each welcome.
 */
#include "platform/services/RoomClient.h"

#include <algorithm>
#include <utility>

namespace vantorra {

namespace op = wire::op;
using wire::Value;

void RoomClient::addListener(RoomListener& listener) {
    // A listener added twice is kept once, so it hears each event once.
    if (std::ranges::count(listeners_, &listener) == 0) listeners_.push_back(&listener);
}

void RoomClient::removeListener(RoomListener& listener) {
    std::erase(listeners_, &listener);
}

// An empty handler removes the one registered for the method.
void RoomClient::onRpc(std::string method, RpcHandler handler) {
    if (handler)
        rpcHandlers_.insert_or_assign(std::move(method), std::move(handler));
    else
        rpcHandlers_.erase(method);
}

void RoomClient::update(Duration elapsed) {
    // While paused, the connection is neither advanced nor drained; only the time is counted. Past
    // the timeout, disconnect does its work once and returns early on later frames.
    if (pausedFor_) {
        *pausedFor_ += elapsed;
        if (*pausedFor_ >= backgroundTimeout_) disconnect();
        return;
    }
    // The flag is cleared before the listeners run, so a disconnect made by one of them is
    // reported by the next update.
    if (std::exchange(isDisconnectUntold_, false)) notify(&RoomListener::onDisconnected);
    const bool isAtTable = state_ == State::Joining || state_ == State::InRoom;
    connection_.advance(elapsed, isAtTable ? wire::pingIntervalInRoom : wire::pingInterval);
    // The pause is checked again for each event because a listener may set it; the remaining
    // events then wait for the resume.
    while (!pausedFor_) {
        const auto event = connection_.next();
        if (!event) break;
        handle(*event);
        // A listener that connects again at once must not spin here on a server that refuses at once.
        if (event->kind != ServiceConnection::Event::Kind::Message) break;
    }
}

void RoomClient::setPaused(bool isPaused) {
    // Pausing twice keeps the time already counted: after 20 seconds, a second setPaused(true)
    // still leaves 20. Resuming discards it.
    pausedFor_ = isPaused ? std::optional(pausedFor_.value_or(Duration::zero())) : std::nullopt;
}

bool RoomClient::connect(std::string gameVersion) {
    if (state_ != State::Disconnected) return false;
    enter(State::Connecting);
    connection_.open({{"service", wire::roomsService}, {"version", std::move(gameVersion)}});
    return true;
}

void RoomClient::disconnect() {
    if (state_ == State::Disconnected) return;
    connection_.close();
    enter(State::Disconnected);
    // The listeners are told by the next update that is not paused, so none of them runs inside
    // the caller's disconnect.
    isDisconnectUntold_ = true;
}

void RoomClient::signIn(std::string accountId, std::string ticket) {
    // The room knows us by the old account, so a change of account leaves it. A fresh ticket for
    // the same account keeps the seat.
    if (accountId != localPlayer_.name) leaveRoom();
    localPlayer_.name = std::move(accountId);
    ticket_ = std::move(ticket);
    sendTicket();
}

void RoomClient::setPlayerProperties(const wire::Properties& changes) {
    connection_.send(wire::message(op::setPlayer, {{"properties", changes}}));
    if (room_) room_->setPlayerProperties(room_->ownActor(), changes);
    // This record outlasts the room and the connection; handleWelcome and handleJoined apply it
    // again.
    wire::merge(localPlayer_.properties, changes);
}

bool RoomClient::createRoom(const std::string& name, const wire::RoomOptions& options) {
    Value request = wire::message(op::create, wire::encode(options));
    if (!name.empty()) request.set("name", name);
    return requestRoom(request);
}

bool RoomClient::joinRoom(const std::string& name) {
    return requestRoom(wire::message(op::join, {{"name", name}}));
}

bool RoomClient::joinRandomRoom(const wire::RoomQuery& query) {
    return requestRoom(wire::message(op::joinRandom, wire::encode(query)));
}

bool RoomClient::requestRoomList(const wire::RoomQuery& query) {
    if (!isOnMaster()) return false;
    connection_.send(wire::message(op::list, wire::encode(query)));
    return true;
}

bool RoomClient::leaveRoom() {
    if (!room_) return false;
    connection_.send(wire::message(op::leave));
    // The room copy goes at once, before the server confirms. Room messages that still arrive find
    // the state Leaving and are ignored until `left` comes.
    enter(State::Leaving);
    return true;
}

bool RoomClient::setRoomProperties(const wire::Properties& changes) {
    if (!room_) return false;
    connection_.send(wire::message(op::setRoom, {{"properties", changes}}));
    // Applied before the server answers. The write is settled by confirmOwnWrite, on `roomSet` or
    // on a refusal of the request.
    room_->writeOwn(changes);
    return true;
}

bool RoomClient::setLocalRoomProperties(const wire::Properties& changes) {
    if (!room_) return false;
    room_->writeLocally(changes);
    return true;
}

bool RoomClient::rpc(std::string_view method, RpcTarget target, Value::Array arguments) {
    if (!room_) return false;
    Value request = wire::message(op::rpc, {{"method", method}});
    request.set("args", std::move(arguments));
    // For All, the server is asked to skip us and our own handler runs here, before rpc returns.
    // The arguments are read back from the request because they were moved into it.
    if (target == RpcTarget::All) request.set("othersOnly", true);
    connection_.send(request);
    if (target == RpcTarget::All) call(method, request["args"].items(), *room_->sender(room_->ownActor()));
    return true;
}

bool RoomClient::instantiate(std::string_view templateName) {
    if (!room_) return false;
    connection_.send(wire::message(op::instantiate, {{"template", templateName}}));
    return true;
}

void RoomClient::handle(const ServiceConnection::Event& event) {
    using Kind = ServiceConnection::Event::Kind;
    if (event.kind == Kind::Message) return handleMessage(event.message);
    // The state changes before the listeners hear of it, so one of them can call connect from its
    // callback; in any other state connect would refuse.
    enter(State::Disconnected);
    if (event.kind == Kind::Lost)
        notify(&RoomListener::onDisconnected);
    else if (wire::refusalNamed(event.message["code"].text()) == wire::Refusal::UserLimit)
        notify(&RoomListener::onUserLimitReached);
    else
        notify(&RoomListener::onConnectionFailed);
}

void RoomClient::handleMessage(const Value& message) {
    const std::string& op = message["op"].text();
    // A message without a count keeps the last one known.
    playersOnline_ = message["online"].asInt().value_or(playersOnline_);
    if (op == op::error) {
        handleRefusal(message["request"].text(), wire::refusalNamed(message["code"].text()));
    } else if (op == op::list) {
        handleRoomList(message);
    } else if (state_ == State::InRoom) {
        handleRoomMessage(op, message);
    } else if (state_ == State::Connecting && op == op::welcome) {
        handleWelcome();
    } else if (state_ == State::Joining && op == op::joined) {
        handleJoined(message);
    } else if (state_ == State::Leaving && op == op::left) {
        enter(State::OnMaster);
        notify(&RoomListener::onLeftRoom);
        // A listener may have requested another room or disconnected during onLeftRoom; then this
        // second event would be untrue.
        if (isOnMaster()) notify(&RoomListener::onConnectedToMaster);
    }
}

void RoomClient::handleRoomMessage(std::string_view op, const Value& message) {
    const int actor = message["actor"].asInt().value_or(0);
    if (op == op::rpc) {
        // A call from an actor who is not in the room copy is dropped.
        if (const auto sender = room_->sender(actor)) call(message["method"].text(), message["args"].items(), *sender);
    } else if (op == op::instantiate) {
        if (const auto sender = room_->sender(actor))
            notifyInRoom([&](RoomListener& listener) { listener.onInstantiated(message["template"].text(), *sender); });
    } else if (op == op::setRoom) {
        room_->writeFromPeer(actor, message["properties"].members());
    } else if (op == op::roomSet) {
        room_->confirmOwnWrite();
    } else if (op == op::setPlayer) {
        room_->setPlayerProperties(actor, message["properties"].members());
    } else if (op == op::playerJoined) {
        if (const auto player = wire::decodePlayer(message); player && room_->add(*player))
            notifyInRoom([&](RoomListener& listener) { listener.onPlayerJoined(*player); });
    } else if (op == op::playerLeft) {
        handlePlayerLeft(actor);
    }
}

void RoomClient::handleWelcome() {
    enter(State::OnMaster);
    // The ticket and properties go out before the listeners are told, so a join requested from
    // onConnectedToMaster follows them on the connection.
    sendTicket();
    if (!localPlayer_.properties.empty())
        connection_.send(wire::message(op::setPlayer, {{"properties", localPlayer_.properties}}));
    notify(&RoomListener::onConnectedToMaster);
}

void RoomClient::handleRefusal(std::string_view request, wire::Refusal refusal) {
    const auto failJoining = [&](void (RoomListener::*event)(wire::Refusal)) {
        // A refusal that arrives when no join is pending must not change the state or reach the
        // listeners.
        if (state_ != State::Joining) return;
        enter(State::OnMaster);
        notify([&](RoomListener& listener) { (listener.*event)(refusal); });
    };
    if (request == op::create)
        failJoining(&RoomListener::onCreateRoomFailed);
    else if (request == op::join)
        failJoining(&RoomListener::onJoinRoomFailed);
    else if (request == op::joinRandom)
        failJoining(&RoomListener::onRandomJoinFailed);
    else if (request == op::list)
        handleRoomList({});
    else if (request == op::signIn)
        refuseSignIn();
    else if (request == op::setRoom && room_)
        room_->confirmOwnWrite();
}

void RoomClient::refuseSignIn() {
    // Shown again, it would be refused again, on every connection until the next login.
    ticket_.clear();
    notify(&RoomListener::onSignInRefused);
}

void RoomClient::handleJoined(const Value& message) {
    room_ = RoomCopy::from(message);
    if (!room_) return disconnect();
    // Set directly, because enter would drop the room copy just made.
    state_ = State::InRoom;
    localPlayer_.actor = room_->ownActor();
    // What was set while the join was on its way is not in the server's picture yet.
    room_->setPlayerProperties(localPlayer_.actor, localPlayer_.properties);
    // Creation is told before joining. If a listener leaves during the first event, the second is
    // not sent.
    if (message["created"] == true) notifyInRoom(&RoomListener::onCreatedRoom);
    notifyInRoom(&RoomListener::onJoinedRoom);
}

void RoomClient::handleRoomList(const Value& message) {
    std::vector<wire::RoomListing> rooms;
    for (const Value& item : message["rooms"].items())
        if (auto listing = wire::decodeRoomListing(item)) rooms.push_back(std::move(*listing));
    notify([&](RoomListener& listener) { listener.onRoomList(rooms); });
}

void RoomClient::handlePlayerLeft(int actor) {
    // Must be read before the removal, after which master() no longer names the leaver.
    const bool wasMaster = room_->room().master().actor == actor;
    const auto leaver = room_->remove(actor);
    if (!leaver) return;
    // A copy, because a listener may leave the room during onPlayerLeft and so destroy the room
    // copy.
    const wire::Player master = room_->room().master();
    notifyInRoom([&](RoomListener& listener) { listener.onPlayerLeft(*leaver); });
    if (wasMaster) notifyInRoom([&](RoomListener& listener) { listener.onMasterSwitched(master); });
}

void RoomClient::call(std::string_view method, const Value::Array& arguments, const RpcSender& sender) {
    const auto found = rpcHandlers_.find(method);
    if (found == rpcHandlers_.end()) return;
    const RpcHandler handler = found->second;  // it may replace itself
    handler(arguments, sender);
}

bool RoomClient::requestRoom(const Value& request) {
    if (!isOnMaster()) return false;
    // Entered before the answer, so a second room request is turned down while this one is
    // pending.
    enter(State::Joining);
    connection_.send(request);
    return true;
}

void RoomClient::sendTicket() {
    // There is no ticket before the first login or after a refused one.
    if (!ticket_.empty()) connection_.send(wire::message(op::signIn, {{"ticket", ticket_}}));
}

/// For every state outside a room.
void RoomClient::enter(State state) {
    state_ = state;
    room_.reset();
    localPlayer_.actor = 0;
}

void RoomClient::notify(const std::function<void(RoomListener&)>& event) {
    // Goes through a copy, since listeners may add or remove others meanwhile. Each is looked up
    // in the live list first: if A removes B, B is skipped, while one added now waits for the next
    // event.
    for (RoomListener* listener : std::vector(listeners_))
        if (std::ranges::count(listeners_, listener) > 0) event(*listener);
}

/// Once a listener has left the room, the others hear no more of it.
void RoomClient::notifyInRoom(const std::function<void(RoomListener&)>& event) {
    notify([&](RoomListener& listener) {
        if (room_) event(listener);
    });
}

}  // namespace vantorra
