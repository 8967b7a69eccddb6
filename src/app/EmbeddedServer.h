#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/Link.h"
#include "platform/device/Log.h"
#include "server/Core.h"

namespace vantorra {

/// The real server core inside this process, for the game on its own and for the simulator. Any number of clients reach
/// it through the links and HTTP adapters that it makes, which must all be gone before it is.
class EmbeddedServer {
public:
    struct Options {
        server::CoreOptions core;
        /// With a seed a run can be replayed: chance follows from it, and disk work is done inline. Without one,
        /// secrets are secure and the disk has a thread of its own.
        std::optional<std::uint64_t> seed;
    };

    /// Throws `std::runtime_error`, with one clear line, when the database cannot be used.
    EmbeddedServer(const Clock& clock, Log log, Options options);
    /// Waits for the disk work that has been asked for.
    ~EmbeddedServer();

    /// Once a frame. The server's time-outs run on the time given here.
    void update(std::chrono::microseconds elapsed);

    /// What is sent is handled at once; the answers wait for the link's `poll`. The core takes the link to come from
    /// `address`, or from inside the process when it is empty.
    std::unique_ptr<Link> makeLink(std::string address = {});
    /// The host in a URL is ignored. An answer is there for `poll` after the next `update` at the earliest.
    std::unique_ptr<Http> makeHttp();

    server::WebServices& web() { return core_.web(); }

private:
    class FrameHost;

    std::unique_ptr<FrameHost> host_;
    server::Core core_;
};

}  // namespace vantorra
