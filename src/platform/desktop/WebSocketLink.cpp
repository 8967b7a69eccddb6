// The part of WebSocketClient that needs no Boost, and so compiles in a moment.

#include <charconv>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <utility>

#include "platform/desktop/WebSocketClient.h"
#include "wire/Protocol.h"

namespace vantorra {
namespace {

class WebSocketLink final : public Link {
public:
    WebSocketLink(WebSocketClient& client, LinkAddress address) : client_(client), address_(std::move(address)) {}
    ~WebSocketLink() override { close(); }

    void open() override {
        // Also empties the inbox, so that events of the former connection are not taken for the
        // new one's.
        close();
        // The handler only queues, and `poll` hands the events out. It captures `this`, so the
        // destructor has to close the socket: a channel reports nothing once it has been closed.
        socket_ = client_.connect(address_, [this](Event event) { inbox_.push_back(std::move(event)); });
    }

    void send(std::string message) override {
        if (!socket_) return;
        socket_->send(std::move(message));
        client_.poll();  // or the frame's next message would wait for the next frame
    }

    void close() override {
        if (socket_) std::exchange(socket_, nullptr)->close();
        inbox_.clear();
    }

    std::optional<Event> poll() override {
        // The loop runs only when the inbox is empty: of three messages queued by one run, three
        // calls hand out one each, and the fourth runs it again.
        if (inbox_.empty()) client_.poll();
        if (inbox_.empty()) return std::nullopt;
        Event event = std::move(inbox_.front());
        inbox_.pop_front();
        return event;
    }

private:
    WebSocketClient& client_;
    LinkAddress address_;
    std::shared_ptr<WebSocket> socket_;
    std::deque<Event> inbox_;
};

// The whole text must be a number of 16 bits: "443" passes, while "443x" stops short of the end,
// "65536" is out of range and an empty text has no digits.
bool isPort(std::string_view text) {
    std::uint16_t port = 0;
    const char* const end = text.data() + text.size();
    return std::from_chars(text.data(), end, port) == std::from_chars_result{end, {}};
}

}  // namespace

LinkAddress LinkAddress::of(const std::string& serverUrl) {
    const auto fault = [&] { return std::runtime_error("not of the form http(s)://host:port: " + serverUrl); };
    LinkAddress address{.isSecure = serverUrl.starts_with("https://")};
    if (!address.isSecure && !serverUrl.starts_with("http://")) throw fault();

    std::string_view rest = std::string_view(serverUrl).substr(serverUrl.find("//") + 2);
    while (rest.ends_with('/')) rest.remove_suffix(1);
    std::string_view host = rest.substr(0, rest.find('/'));
    // Keeps the port and any brackets for the WebSocket handshake; both are cut from `host`
    // further down.
    address.authority = host;
    address.path = std::string(rest.substr(host.size())).append(wire::linkPath);

    address.port = address.isSecure ? "443" : "80";
    // A colon inside brackets belongs to the host: "[::1]" keeps the default port, while
    // "[::1]:8443" gives 8443. The brackets then come off for the resolver.
    if (const std::size_t colon = host.rfind(':'); colon != std::string_view::npos && !host.ends_with(']')) {
        address.port = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    if (host.empty() || !isPort(address.port)) throw fault();
    address.host = host;
    return address;
}

std::unique_ptr<Link> WebSocketClient::makeLink(const std::string& serverUrl) {
    return std::make_unique<WebSocketLink>(*this, LinkAddress::of(serverUrl));
}

}  // namespace vantorra
