#include "server/Connection.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "server/Core.h"

namespace vantorra::server {

using wire::Refusal;

namespace {

/// A link has this long to say hello, which costs an honest client one trip.
constexpr std::chrono::milliseconds helloLimit{5'000};

/// The stamp of a ping written as the game writes one; none for any other text, which is then parsed and judged as
/// usual. Every link pings every second or so, and its ping needs no tree.
std::optional<std::int64_t> stampOfPlainPing(std::string_view text) {
    constexpr std::string_view head = R"({"op":"ping","t":)";
    // Far beyond any clock's milliseconds, and short of overflowing.
    constexpr std::size_t mostDigits = 18;
    if (!text.starts_with(head) || !text.ends_with('}')) return std::nullopt;
    const std::string_view number = text.substr(head.size(), text.size() - head.size() - 1);
    const std::string_view digits = number.starts_with('-') ? number.substr(1) : number;
    // Only JSON's own form of a whole number: no leading zero, and no minus zero.
    if (digits.empty() || digits.size() > mostDigits || (digits.front() == '0' && number.size() > 1))
        return std::nullopt;
    std::int64_t stamp = 0;
    const char* end = number.data() + number.size();
    const auto [last, error] = std::from_chars(number.data(), end, stamp);
    if (error != std::errc() || last != end) return std::nullopt;
    return stamp;
}

}  // namespace

Connection::Connection(Core& core, Peer& peer, std::string address)
    : core_(core), peer_(peer), heardAt_(core.silenceClock_), address_(std::move(address)) {
    countAsStranger(true);
    place_ = core.deadlines_.add(this, deadline());
    if (isStranger_ && core_.strangers_[address_] > core_.strangersPerAddress_) end();
}

Connection::~Connection() {
    countAsStranger(false);
    core_.deadlines_.remove(place_);
}

void Connection::receive(std::string_view text) {
    if (hasEnded_) return;
    heardAt_ = core_.silenceClock_;
    if (session_ && session_->relay(text)) return;
    if (const auto stamp = session_ ? stampOfPlainPing(text) : std::nullopt) return pong(*stamp);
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
    if (!session_) return end();
    const bool wasStranger = isStranger_;
    countAsStranger(!isSignedIn());
    if (wasStranger && !isStranger_) peer_.signedIn();
    // A link that takes a seat, or that has yet to sign in, has less time.
    if (core_.deadlines_.isFiledLater(place_, deadline())) core_.deadlines_.file(place_, deadline());
}

std::chrono::milliseconds Connection::deadline() const {
    const auto silence = heardAt_ + (session_ ? session_->silenceLimit() : helloLimit);
    return isStranger_ ? std::min(silence, signInBy_) : silence;
}

void Connection::sweep() {
    if (!hasEnded_ && core_.silenceClock_ > deadline()) end();
    // An ended link is looked at no more than once a turn of the wheel, until its carrier lets it go.
    core_.deadlines_.file(place_, hasEnded_ ? std::chrono::milliseconds::max() : deadline());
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
        session_ = core_.rooms_.admit(peer_, hello["version"].text(), address_);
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
    pong(*stamp);
    return std::nullopt;
}

void Connection::pong(std::int64_t stamp) {
    peer_.send(outgoing(wire::message(wire::op::pong, session_->status()).set("t", stamp)));
}

void Connection::refuse(std::string_view op, Refusal refusal) {
    peer_.send(outgoing(wire::message(wire::op::error, {{"request", op}, {"code", wire::nameOf(refusal)}})));
}

void Connection::end() {
    hasEnded_ = true;
    countAsStranger(false);
    session_.reset();
    peer_.close();
}

void Connection::countAsStranger(bool isStranger) {
    if (address_.empty() || isStranger == isStranger_ || (isStranger && hasEnded_)) return;
    isStranger_ = isStranger;
    if (isStranger) {
        ++core_.strangers_[address_];
        signInBy_ = core_.silenceClock_ + core_.signInLimit_;
    } else if (const auto found = core_.strangers_.find(address_); --found->second == 0) {
        core_.strangers_.erase(found);
    }
}

}  // namespace vantorra::server
