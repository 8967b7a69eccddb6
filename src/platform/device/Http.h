#pragma once

#include "wire/Http.h"

namespace vantorra {

/// Sends HTTP requests without blocking the frame loop.
class Http {
public:
    virtual ~Http() = default;

    /// `onResponse` is called once, from a later `poll`, with `wire::status::unreachable` when no answer came. It is
    /// dropped uncalled if this object goes first.
    virtual void send(wire::HttpRequest request, wire::HttpCallback onResponse) = 0;

    /// Delivers the answers that have arrived. Called once a frame.
    virtual void poll() = 0;
};

}  // namespace vantorra
