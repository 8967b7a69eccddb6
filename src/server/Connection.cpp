#include "server/Connection.h"

#include "server/Core.h"

namespace vantorra::server {

using wire::Refusal;

namespace {

/// A link has this long to say hello, which costs an honest client one trip.
constexpr std::chrono::milliseconds helloLimit{5'000};

}  // namespace

Connection::Connection(Core& core, Peer& peer)
    : core_(core), peer_(peer), place_(core.connections_.insert(core.connections_.end(), this)) {}

Connection::~Connection() {
    core_.connections_.erase(place_);
}

void Connection::receive(std::string_view text) {
    if (hasEnded_) return;
    silence_ = {};
    if (session_ && session_->relay(text)) return;
    auto request = wire::parseJson(text, wire::clientMessageLimits);
    if (!request || !wire::isName((*request)["op"])) {
        refuse({}, Refusal::Malformed);
        return end();
    }
    const std::string op = (*request)["op"].text();
    Verdict verdict;
    if (op == wire::op::hello)
        verdict = greet(*request);
    else if (!session_)
        verdict = Refusal::OutOfOrder;
    else if (op == wire::op::ping)
        verdict = answerPing(*request);
    else
        verdict = session_->handle(op, *request);
    if (verdict) refuse(op, *verdict);
    if (!session_) end();
}

void Connection::countSilence(std::chrono::milliseconds elapsed) {
    if (hasEnded_) return;
    silence_ += elapsed;
    if (silence_ > (session_ ? session_->silenceLimit() : helloLimit)) end();
}

void Connection::endIfBanned() {
    if (session_ && core_.web_.isBanned(session_->account())) end();
}

Verdict Connection::greet(const wire::Value& hello) {
    if (session_) return Refusal::OutOfOrder;
    if (hello["protocol"].asInt() != wire::protocolVersion) return Refusal::Malformed;
    const std::string& service = hello["service"].text();
    if (service == wire::roomsService && wire::isName(hello["version"])) {
        if (core_.rooms_.isFull()) return Refusal::UserLimit;
        session_ = core_.rooms_.admit(peer_, hello["version"].text());
    } else if (service == wire::chatService) {
        auto account = core_.web_.accountOf(hello["ticket"].text());
        if (!account) return Refusal::NotSignedIn;
        if (core_.chat_.isFullFor(*account)) return Refusal::TooMany;
        session_ = core_.chat_.admit(peer_, std::move(*account));
    } else {
        return Refusal::Malformed;
    }
    peer_.send(outgoing(wire::message(wire::op::welcome, session_->status())));
    return std::nullopt;
}

Verdict Connection::answerPing(const wire::Value& ping) {
    const auto stamp = ping["t"].asInt64();
    if (!stamp) return Refusal::Malformed;
    peer_.send(outgoing(wire::message(wire::op::pong, session_->status()).set("t", *stamp)));
    return std::nullopt;
}

void Connection::refuse(std::string_view op, Refusal refusal) {
    peer_.send(outgoing(wire::message(wire::op::error, {{"request", op}, {"code", wire::nameOf(refusal)}})));
}

void Connection::end() {
    hasEnded_ = true;
    session_.reset();
    peer_.close();
}

}  // namespace vantorra::server
