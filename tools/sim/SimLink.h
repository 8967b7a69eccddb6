#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "platform/device/Link.h"
#include "sim/Route.h"

namespace vantorra::sim {

/// A link that runs along a simulated route, and so can be slow, break or fall silent.
class SimLink final : public Link {
public:
    using Dial = std::function<std::unique_ptr<Link>()>;

    /// `dial` makes a link to the real server core; each connection takes one.
    SimLink(Route& route, Dial dial) : route_(route), dial_(std::move(dial)) {}

    void open() override;
    void send(std::string message) override;
    void close() override;
    std::optional<Event> poll() override;

    /// Moves on whatever is in flight.
    void pump();

    /// The connection breaks: what was in flight is lost, and both ends are told.
    void cut();
    /// The connection stops carrying anything, and neither end is told.
    void silence();
    /// Hands the server a message as if from this client, at once, past whatever is in flight.
    void inject(std::string message);
    bool isOpen() const { return current_ && current_->isOpen && !current_->isSilent; }
    /// The server still believes in a connection that has fallen silent.
    bool hasSilentConnection() const;
    /// The connections that the client has opened so far, those that failed included.
    int openings() const { return openings_; }

    /// Sees each message as the client receives it.
    std::function<void(const std::string& message)> onReceived;

private:
    struct Connection {
        std::unique_ptr<Link> server;               ///< Null once the server's end has closed.
        InFlight<std::optional<std::string>> up{};  ///< No message stands for the client's hanging up.
        InFlight<Event> down{};
        bool isOpen = false;
        bool isSilent = false;
    };

    void pump(Connection& connection);

    Route& route_;
    Dial dial_;
    /// A connection that the client has given up lives on until the server knows it too.
    std::list<Connection> connections_;
    Connection* current_ = nullptr;
    int openings_ = 0;
};

}  // namespace vantorra::sim
