#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>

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
    /// A link from the network has this long from its opening, or from a refused sign-in, to sign in.
    std::chrono::milliseconds signInLimit{5'000};
    /// Links of one address that may be open at once without having signed in: enough for a house's players to come
    /// in together, and too few to hold the server's descriptors.
    int strangersPerAddress = 32;
    /// Links of one address that may be signed in at once.
    int linksPerAddress = RoomService::defaultLinksPerAddress;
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
    std::chrono::milliseconds signInLimit_;
    int strangersPerAddress_;
    std::unordered_map<std::string, int> strangers_;  ///< links not signed in, by address; none has none
};

}  // namespace vantorra::server
