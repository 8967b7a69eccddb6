#pragma once

#include <chrono>
#include <cstdint>

#include "server/Deadlines.h"
#include "server/Host.h"
#include "server/WebServices.h"
#include "server/chat/ChatService.h"
#include "server/rooms/RoomService.h"

namespace vantorra::server {

class Connection;

struct CoreOptions {
    static constexpr int defaultMaxUsers = 15'000;

    WebOptions web;
    /// How many links the room service takes at once.
    int maxUsers = defaultMaxUsers;
};

/// The whole server but its sockets. Links come in as `Connection`s, which must all be gone before it is; HTTP requests
/// go to `web()`.
class Core {
public:
    /// `tick` is to be called at least this often.
    static constexpr std::chrono::milliseconds tickInterval{250};

    /// Throws `std::runtime_error`, with one clear line, when the database cannot be used.
    Core(Host& host, CoreOptions options);

    /// Drops the links that have been silent for too long, and those of banned accounts.
    void tick();

    WebServices& web() { return web_; }

private:
    friend class Connection;

    Host& host_;
    WebServices web_;
    RoomService rooms_;
    ChatService chat_;
    std::chrono::milliseconds lastSweep_;
    /// Runs as the uptime does, but for the time that the server itself stood still.
    std::chrono::milliseconds silenceClock_{};
    Deadlines deadlines_{tickInterval};
    std::uint64_t bansSeen_;
};

}  // namespace vantorra::server
