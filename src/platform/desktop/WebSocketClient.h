#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/device/Link.h"

namespace vantorra {

/// Where a server takes links.
struct LinkAddress {
    /// From "http(s)://host[:port][/prefix]". Throws `std::runtime_error`, with one clear line, for anything else.
    static LinkAddress of(const std::string& serverUrl);

    bool isSecure = false;
    std::string authority;  ///< as the URL has it
    std::string host;
    std::string port;
    std::string path;
};

/// One connection of a `WebSocketClient`; it does what `Link` says of its two functions.
class WebSocket {
public:
    virtual ~WebSocket() = default;

    virtual void send(std::string message) = 0;
    virtual void close() = 0;
};

/// Any number of WebSocket connections, without a thread: they get on only inside `poll` and `runFor`. It must outlive
/// them and its links.
class WebSocketClient {
public:
    using EventHandler = std::function<void(Link::Event)>;

    /// A TLS server must prove its name with a certificate that goes back to `caFile`, or without one to an authority
    /// that the system trusts.
    explicit WebSocketClient(std::string caFile = {});
    /// Gives closed connections a moment to send what they still hold.
    ~WebSocketClient();

    /// Polling any link of this client moves all of them on. Throws as `LinkAddress::of` does.
    std::unique_ptr<Link> makeLink(const std::string& serverUrl);

    /// `onEvent` is called from `poll` and `runFor`, until the connection is closed by either side.
    std::shared_ptr<WebSocket> connect(const LinkAddress& address, EventHandler onEvent);
    /// Does whatever can be done without waiting.
    void poll();
    /// Returns early when no connection is left.
    void runFor(std::chrono::steady_clock::duration duration);

private:
    struct Loop;

    std::unique_ptr<Loop> loop_;
};

}  // namespace vantorra
