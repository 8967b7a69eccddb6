#pragma once

#include <optional>
#include <string>

namespace vantorra {

/// A line to the server that carries whole text messages, in order. It never blocks and never calls back: its owner
/// polls it on the frame loop. One link serves one connection after another.
class Link {
public:
    struct Event {
        enum class Kind { Opened, Message, Closed };

        Kind kind;
        std::string text;  ///< the message, or why the connection closed
    };

    virtual ~Link() = default;

    /// Starts a connection, closing any earlier one. `poll` then yields Opened, messages and at last Closed; or Closed
    /// alone when the server cannot be reached.
    virtual void open() = 0;
    /// Dropped unless the connection is open.
    virtual void send(std::string message) = 0;
    /// What was sent before still goes out; nothing more comes in, not even Closed.
    virtual void close() = 0;
    /// The next thing that has happened, if any.
    virtual std::optional<Event> poll() = 0;
};

}  // namespace vantorra
