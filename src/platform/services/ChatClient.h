#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/services/ServiceConnection.h"

namespace vantorra {

/// Each may be empty. A `sender` is a backend id that the server vouches for.
struct ChatHooks {
    std::function<void()> onConnected;
    /// The connection was lost or could not be made.
    std::function<void()> onDisconnected;
    /// Also what this account's other devices send to anybody, and what this one sends to its own account.
    std::function<void(const std::string& sender, const std::string& message)> onPrivateMessage;
    std::function<void(const std::string& channel, const std::string& sender, const wire::Value& message)>
        onChannelMessage;
};

/// The client's end of the chat service. Without a connection the senders answer false, and nothing is kept for later.
class ChatClient {
public:
    using Duration = ServiceConnection::Duration;

    ChatClient(Link& link, const Log& log) : connection_(link, log) {}

    void setHooks(ChatHooks hooks) { hooks_ = std::move(hooks); }

    /// The service step: calls the hooks and keeps the connection alive. Once a second is often enough.
    void update(Duration elapsed);

    /// Connects as the account of the session ticket, in place of any earlier connection.
    void connect(std::string ticket);
    /// Calls no hook.
    void disconnect() { connection_.close(); }
    bool isConnected() const { return connection_.isWelcomed(); }
    /// The last connection was refused for its session ticket (unknown, expired or a banned account's), as every
    /// connection with that ticket would be.
    bool isTicketRefused() const { return isTicketRefused_; }
    /// The last connection was refused as one too many of its account's, whose other devices hold every place until
    /// one of them goes.
    bool isAccountFull() const { return isAccountFull_; }

    /// Reaches the devices of that account that are connected now.
    bool sendPrivateMessage(std::string_view accountId, std::string_view message);
    /// Lasts as long as the connection.
    bool subscribe(std::string_view channel);
    /// Reaches every subscriber, of whom the sender must be one.
    bool publish(std::string_view channel, wire::Value message);

private:
    void handle(const wire::Value& message) const;
    bool send(const wire::Value& message);

    ServiceConnection connection_;
    ChatHooks hooks_;
    bool isTicketRefused_ = false;
    bool isAccountFull_ = false;
};

}  // namespace vantorra
