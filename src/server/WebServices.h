#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/backend/TitleData.h"
#include "wire/Http.h"

namespace vantorra::server {

class BackOffice;
class Host;

struct WebOptions {
    /// Where the database lives; made if missing. Empty keeps everything in memory.
    std::string dataFolder;
    TitleData titleData;
    /// The work of hashing a password, as a power of two. Each hash remembers its own, so it can be changed at any
    /// time; tests use 1.
    int passwordCost = 15;
};

/// Everything the server answers over HTTP: accounts, coins, cloud, sign-in and support.
///
/// Each request is one transaction on the host's disk thread, and is answered only once that has been committed.
class WebServices {
public:
    /// Anybody may ask for a sign-in, and hashing its password holds up the disk thread: beyond this many waiting at
    /// once they are turned away, so that coins are still booked in time.
    static constexpr int maxWaitingSignIns = 8;

    /// Throws `std::runtime_error`, with one clear line, when the database cannot be used.
    WebServices(Host& host, WebOptions options);
    ~WebServices();

    /// `respond` is called exactly once, through `Host::post`.
    void handle(wire::HttpRequest request, wire::HttpCallback respond);

    // These two never wait for the disk.
    /// The backend id of the account that this unexpired session ticket belongs to, unless it is banned.
    std::optional<std::string> accountOf(std::string_view ticket) const;
    bool isBanned(std::string_view accountId) const;

    BackOffice& backOffice();

private:
    struct Services;

    Host& host_;
    std::unique_ptr<Services> services_;
};

}  // namespace vantorra::server
