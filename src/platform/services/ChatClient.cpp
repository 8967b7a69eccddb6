/*
 * Turns chat service messages into hook calls, and the caller's requests into wire messages. After
 * connect, repeated calls of update advance the connection and drain its events; each message goes
 * to handle, which picks the hook by its op. Any other event means the connection is over: it sets
 * the two refusal flags, calls onDisconnected and ends the drain.
 */
#include "platform/services/ChatClient.h"

namespace vantorra {

namespace op = wire::op;

void ChatClient::update(Duration elapsed) {
    connection_.advance(elapsed, wire::pingInterval);
    while (const auto event = connection_.next()) {
        if (event->kind != ServiceConnection::Event::Kind::Message) {
            const auto refusal = wire::refusalNamed(event->message["code"].text());
            // Both flags come from this one refusal, so at most one is true. They are set before
            // the hook runs, which can therefore ask for the reason.
            isTicketRefused_ = refusal == wire::Refusal::NotSignedIn;
            isAccountFull_ = refusal == wire::Refusal::TooMany;
            if (hooks_.onDisconnected) hooks_.onDisconnected();
            return;
        }
        handle(event->message);
    }
}

void ChatClient::connect(std::string ticket) {
    isTicketRefused_ = false;
    isAccountFull_ = false;
    connection_.open({{"service", wire::chatService}, {"ticket", std::move(ticket)}});
}

bool ChatClient::sendPrivateMessage(std::string_view accountId, std::string_view message) {
    return send(wire::message(op::tell, {{"to", accountId}, {"text", message}}));
}

bool ChatClient::subscribe(std::string_view channel) {
    return send(wire::message(op::subscribe, {{"channel", channel}}));
}

bool ChatClient::publish(std::string_view channel, wire::Value message) {
    return send(wire::message(op::publish, {{"channel", channel}, {"message", std::move(message)}}));
}

void ChatClient::handle(const wire::Value& message) const {
    const std::string& op = message["op"].text();
    if (op == op::welcome && hooks_.onConnected)
        hooks_.onConnected();
    else if (op == op::tell && hooks_.onPrivateMessage)
        hooks_.onPrivateMessage(message["from"].text(), message["text"].text());
    else if (op == op::publish && hooks_.onChannelMessage)
        hooks_.onChannelMessage(message["channel"].text(), message["from"].text(), message["message"]);
}

bool ChatClient::send(const wire::Value& message) {
    connection_.send(message);
    // True means only that the connection stands, not that anybody received the message.
    return isConnected();
}

}  // namespace vantorra
