#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/Link.h"
#include "server/BackOffice.h"

namespace vantorra::sim {

/// The server that a world's players meet on.
class Server {
public:
    virtual ~Server() = default;

    /// A link from a device at `address`, by which the server limits what one host may hold.
    virtual std::unique_ptr<Link> makeLink(std::string address) = 0;
    virtual std::unique_ptr<Http> makeHttp() = 0;
    /// Lets `time` pass for the server.
    virtual void advance(std::chrono::milliseconds time) = 0;
    virtual server::BackOffice& backOffice() = 0;
};

/// The real core, in memory, on the given clock and seed.
std::unique_ptr<Server> simulateServer(const Clock& clock, std::uint64_t seed,
                                       const std::map<std::string, std::string>& titleOverrides);

/// A running `vantorra-server`, over real sockets. Its time passes only as fast as real time does.
std::unique_ptr<Server> connectToServer(const std::string& url, const std::string& caFile);

}  // namespace vantorra::sim
