#pragma once

#include <memory>
#include <string>

#include "wire/Json.h"

namespace vantorra::server {

/// A message as it goes out: written once, however many receive it.
using Outgoing = std::shared_ptr<const std::string>;

inline Outgoing outgoing(const wire::Value& message) {
    return std::make_shared<const std::string>(wire::toJson(message));
}

/// The far end of a link, as the core sees it. Neither function may call back into the core or destroy a `Connection`.
class Peer {
public:
    virtual ~Peer() = default;

    /// Never waits. A peer that has fallen too far behind closes itself.
    virtual void send(const Outgoing& message) = 0;
    /// Ends the link after what has been sent, and hands the core nothing more.
    virtual void close() = 0;
    /// The link has signed in: it is a player's from here on, no longer a stranger's.
    virtual void signedIn() {}
};

}  // namespace vantorra::server
