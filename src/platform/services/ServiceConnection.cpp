/*
 * Takes a link through greeting, welcome and regular pings, and ends it when the server falls
 * silent. Time moves only in `advance`, while `next` reads the link, sends the greeting and checks
 * the deadline, so both have to be called steadily. One deadline, `answerDue_`, serves the
 * connection attempt and the pings alike, and an accepted message clears it.
 */
#include "platform/services/ServiceConnection.h"

namespace vantorra {
namespace {

using namespace std::chrono_literals;

constexpr auto connectLimit = 10s;
/// A server that says nothing for this long after a ping is out of reach.
constexpr auto answerLimit = 5s;

}  // namespace

void ServiceConnection::open(wire::Value::Object hello) {
    hello.emplace("protocol", wire::protocolVersion);
    hello_ = wire::message(wire::op::hello, std::move(hello));
    phase_ = Phase::Opening;
    // Covers the opening of the link and the welcome together: opened at 3 s, the attempt fails
    // from 13 s on.
    answerDue_ = now_ + connectLimit;
    link_.open();
}

void ServiceConnection::close() {
    if (!isOpen()) return;
    phase_ = Phase::Closed;
    link_.close();
}

void ServiceConnection::send(const wire::Value& message) {
    if (isWelcomed()) link_.send(wire::toJson(message));
}

void ServiceConnection::advance(Duration elapsed, Duration pingInterval) {
    now_ += elapsed;
    // The clock has to run before the welcome too, or the connection attempt would never time out.
    if (!isWelcomed() || now_ - lastPing_ < pingInterval) return;
    lastPing_ = now_;
    // A deadline already running is kept, so later pings cannot put it off: unanswered pings at 10
    // s and 12 s both leave it at 15 s.
    if (!answerDue_) answerDue_ = now_ + answerLimit;
    send(wire::message(wire::op::ping, {{"t", nowInMilliseconds().count()}}));
}

std::optional<ServiceConnection::Event> ServiceConnection::next() {
    if (!isOpen()) return std::nullopt;
    while (const auto event = link_.poll()) {
        switch (event->kind) {
            case Link::Event::Kind::Opened:
                lastPing_ = now_;
                // Goes straight to the link, because `send` drops everything before the welcome.
                // `lastPing_` marks this moment, from which `accept` measures the first round
                // trip.
                link_.send(wire::toJson(hello_));
                break;
            case Link::Event::Kind::Message: return accept(event->text);
            case Link::Event::Kind::Closed: return end(event->text);
        }
    }
    // Judged last, so that a long frame does not cost a connection whose answer is already waiting.
    if (answerDue_ && now_ >= *answerDue_) return end("the server does not answer");
    return std::nullopt;
}

ServiceConnection::Event ServiceConnection::accept(const std::string& text) {
    auto message = wire::parseJson(text, wire::serverMessageLimits);
    if (!message) return end("the server sent something unreadable");
    const std::string& op = (*message)["op"].text();
    if (!isWelcomed()) {
        if (op != wire::op::welcome) return end("refused: " + (*message)["code"].text(), *message);
        phase_ = Phase::Welcomed;
        roundTrip_ = std::chrono::duration_cast<std::chrono::milliseconds>(now_ - lastPing_);
    } else if (op == wire::op::pong) {
        const std::chrono::milliseconds sent{(*message)["t"].asInt64().value_or(-1)};
        // A missing or future time is ignored, so the round trip is never negative. A pong with
        // 4000 that arrives at 4120 gives 120 ms.
        if (sent >= 0ms && sent <= nowInMilliseconds()) roundTrip_ = nowInMilliseconds() - sent;
    } else if (op == wire::op::error && (*message)["code"].text() != wire::nameOf(wire::Refusal::NoMatch)) {
        log_.warning("The server refused \"{}\": {}", (*message)["request"].text(), (*message)["code"].text());
    }
    // Not only a pong but whatever readable message arrives proves that the server is there.
    answerDue_.reset();
    return Event{Event::Kind::Message, std::move(*message)};
}

ServiceConnection::Event ServiceConnection::end(std::string_view reason, wire::Value refusal) {
    log_.warning("No connection to the {} service: {}", hello_["service"].text(), reason);
    // Read before `close`, which resets the phase that tells Lost from Failed.
    const auto kind = isWelcomed() ? Event::Kind::Lost : Event::Kind::Failed;
    close();
    return {kind, std::move(refusal)};
}

std::chrono::milliseconds ServiceConnection::nowInMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(now_);
}

}  // namespace vantorra
