#pragma once

#include <chrono>
#include <optional>

#include "platform/device/Link.h"
#include "platform/device/Log.h"
#include "wire/Protocol.h"

namespace vantorra {

/// A client's connection to the room service or the chat service: the greeting, the pings, and noticing a dead line.
class ServiceConnection {
public:
    using Duration = std::chrono::microseconds;

    struct Event {
        enum class Kind {
            Message,
            Failed,  ///< closed before the welcome; `message` is the server's refusal, if it sent one
            Lost,    ///< closed after the welcome
        };

        Kind kind;
        wire::Value message;
    };

    ServiceConnection(Link& link, const Log& log) : link_(link), log_(log) {}

    /// `hello` holds the greeting's members. The first event is the welcome message, or Failed.
    void open(wire::Value::Object hello);
    void close();
    /// Dropped before the welcome.
    void send(const wire::Value& message);

    bool isOpen() const { return phase_ != Phase::Closed; }
    bool isWelcomed() const { return phase_ == Phase::Welcomed; }
    std::chrono::milliseconds roundTrip() const { return roundTrip_; }

    /// Lets time pass, and pings when the last ping is `pingInterval` old.
    void advance(Duration elapsed, Duration pingInterval);
    std::optional<Event> next();

private:
    enum class Phase { Closed, Opening, Welcomed };

    Event accept(const std::string& text);
    Event end(std::string_view reason, wire::Value refusal = {});
    std::chrono::milliseconds nowInMilliseconds() const;

    Link& link_;
    const Log& log_;
    Phase phase_ = Phase::Closed;
    wire::Value hello_;
    Duration now_{};
    Duration lastPing_{};
    std::optional<Duration> answerDue_;
    std::chrono::milliseconds roundTrip_{};
};

}  // namespace vantorra
