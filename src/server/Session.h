#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "wire/Protocol.h"

namespace vantorra::server {

/// The account that a session ticket belongs to.
using AccountLookup = std::function<std::optional<std::string>(std::string_view ticket)>;

/// Empty when a request was carried out.
using Verdict = std::optional<wire::Refusal>;

/// One link's stay at a service, from its welcome on. Destroying it takes the link out of its room or channels.
class Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    virtual ~Session() = default;

    /// Empty while the link has shown no ticket.
    virtual const std::string& account() const = 0;
    /// A refused request has changed nothing. What is relayed may be moved out of `request`.
    virtual Verdict handle(std::string_view op, wire::Value& request) = 0;
    /// Carries out a request straight from its text, when that is enough to judge it; false to have it parsed and
    /// handed to `handle`, whatever the text is. It is the same either way: this only spares the parsing.
    virtual bool relay(std::string_view /*text*/) { return false; }
    /// What the service adds to a welcome and to every pong.
    virtual wire::Value::Object status() const { return {}; }
    virtual std::chrono::milliseconds silenceLimit() const { return wire::silenceLimit; }
};

}  // namespace vantorra::server
