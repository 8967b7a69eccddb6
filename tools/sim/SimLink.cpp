/*
 * Carries a client's messages to and from the server over connections that can be opened, cut or
 * silenced. Each connection has a queue in either direction: the client sends and polls at one
 * end, and pumping moves items between the queues and the server's link. The client uses one
 * connection at a time, while earlier ones stay listed until the server's end has closed too.
 */
#include "sim/SimLink.h"

#include <algorithm>
#include <iterator>

namespace vantorra::sim {

void SimLink::open() {
    close();
    ++openings_;
    // The pointer stays valid while other connections come and go, because a `std::list` does not
    // move its elements.
    current_ = &connections_.emplace_back();
    if (route_.isOffline) {
        // With no server dialled, the failure still travels the downward queue, so the client
        // learns of it by polling.
        current_->down.send(route_, {Event::Kind::Closed, "offline"});
        return;
    }
    current_->server = dial_();
    current_->server->open();
}

void SimLink::send(std::string message) {
    if (!isOpen()) return;
    route_.digest.add(message);
    current_->up.send(route_, std::move(message));
}

void SimLink::close() {
    // A silent connection sends no hanging up, so the server's end stays open after the client has
    // left.
    if (current_ && !current_->isSilent) current_->up.send(route_, std::nullopt);
    current_ = nullptr;
}

std::optional<Link::Event> SimLink::poll() {
    if (!current_) return std::nullopt;
    auto event = current_->down.arrived(route_);
    if (!event) return std::nullopt;
    switch (event->kind) {
        case Event::Kind::Opened: current_->isOpen = true; break;
        case Event::Kind::Closed: current_ = nullptr; break;
        case Event::Kind::Message:
            route_.digest.add(event->text);
            if (onReceived) onReceived(event->text);
            break;
    }
    return event;
}

void SimLink::pump() {
    for (auto each = connections_.begin(); each != connections_.end();) {
        pump(*each);
        // Both ends have let it go.
        each = !each->server && &*each != current_ ? connections_.erase(each) : std::next(each);
    }
}

void SimLink::pump(Connection& connection) {
    while (connection.server) {
        auto item = connection.up.arrived(route_);
        if (!item) break;
        // The outer optional says whether anything has arrived, the inner one whether it is a
        // message or the client's hanging up.
        if (*item) {
            connection.server->send(std::move(**item));
        } else {
            connection.server->close();
            connection.server.reset();
        }
    }
    while (connection.server) {
        auto event = connection.server->poll();
        if (!event) break;
        if (event->kind == Event::Kind::Closed) connection.server.reset();
        // A silent connection's events are still taken from the server, then dropped.
        if (!connection.isSilent) connection.down.send(route_, std::move(*event));
    }
}

void SimLink::cut() {
    if (!current_ || !current_->server) return;
    current_->server->close();
    current_->server.reset();
    current_->isOpen = false;
    // Must come before the notice below, which would otherwise be lost too. The upward queue can
    // stay as it is, since pumping reads it only while there is a server.
    current_->down.lose();
    current_->down.send(route_, {Event::Kind::Closed, "connection cut"});
}

void SimLink::silence() {
    if (!current_) return;
    // `current_` and the server's link both stay, so neither end sees a `Closed` event.
    current_->isSilent = true;
    current_->up.lose();
    current_->down.lose();
}

void SimLink::inject(std::string message) {
    route_.digest.add(message);
    if (isOpen() && current_->server) current_->server->send(std::move(message));
}

bool SimLink::hasSilentConnection() const {
    return std::ranges::any_of(connections_, [](const Connection& each) { return each.isSilent && each.server; });
}

}  // namespace vantorra::sim
