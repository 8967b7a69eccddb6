#include "server/chat/ChatService.h"

#include <set>

namespace vantorra::server {

using wire::Refusal;
using wire::Value;

namespace {

constexpr std::size_t maxSubscriptions = 16;

}  // namespace

class ChatService::ChatSession final : public Session {
public:
    ChatSession(ChatService& service, Peer& peer, std::string account)
        : service_(service), peer_(peer), account_(std::move(account)) {
        service_.devices_.add(account_, peer_);
    }

    ~ChatSession() override {
        service_.devices_.remove(account_, peer_);
        for (const std::string& channel : channels_) service_.subscribers_.remove(channel, peer_);
    }

    const std::string& account() const override { return account_; }

    Verdict handle(std::string_view op, Value& request) override {
        if (op == wire::op::tell) return tell(request["to"], request["text"]);
        if (op == wire::op::subscribe) return subscribe(request["channel"]);
        if (op == wire::op::publish) return publish(request["channel"], request["message"]);
        return Refusal::Malformed;
    }

private:
    Verdict tell(const Value& to, const Value& text) {
        if (!wire::isName(to) || !text.asString()) return Refusal::Malformed;
        const Outgoing message =
            outgoing(wire::message(wire::op::tell, {{"from", account_}, {"to", to}, {"text", text}}));
        // A blocked sender is not told: his own links get their copy as ever.
        if (!service_.hasBlocked_(to.text(), account_)) service_.devices_.send(to.text(), message);
        if (to.text() != account_) service_.devices_.send(account_, message, &peer_);
        return std::nullopt;
    }

    Verdict subscribe(const Value& channel) {
        if (!wire::isName(channel)) return Refusal::Malformed;
        if (channels_.contains(channel.text())) return std::nullopt;
        if (channels_.size() == maxSubscriptions) return Refusal::TooMany;
        channels_.insert(channel.text());
        service_.subscribers_.add(channel.text(), peer_);
        return std::nullopt;
    }

    Verdict publish(const Value& channel, const Value& content) {
        if (!channels_.contains(channel.text())) return Refusal::OutOfOrder;
        service_.subscribers_.send(
            channel.text(), outgoing(wire::message(wire::op::publish,
                                                   {{"from", account_}, {"channel", channel}, {"message", content}})));
        return std::nullopt;
    }

    ChatService& service_;
    Peer& peer_;
    std::string account_;
    std::set<std::string> channels_;
};

std::unique_ptr<Session> ChatService::admit(Peer& peer, std::string account) {
    return std::make_unique<ChatSession>(*this, peer, std::move(account));
}

void ChatService::Audiences::remove(const std::string& name, Peer& peer) {
    const auto audience = peers_.find(name);
    std::erase(audience->second, &peer);
    if (audience->second.empty()) peers_.erase(audience);
}

std::size_t ChatService::Audiences::size(const std::string& name) const {
    const auto audience = peers_.find(name);
    return audience == peers_.end() ? 0 : audience->second.size();
}

void ChatService::Audiences::send(const std::string& name, const Outgoing& message, const Peer* except) const {
    const auto audience = peers_.find(name);
    if (audience == peers_.end()) return;
    for (Peer* peer : audience->second)
        if (peer != except) peer->send(message);
}

}  // namespace vantorra::server
