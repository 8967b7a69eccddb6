#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "server/Call.h"
#include "server/backend/Throttle.h"
#include "server/backend/TitleData.h"
#include "server/store/AddressQuota.h"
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
    /// What one address may ask for, and how wrong passwords are held back.
    ThrottleOptions throttle;
    /// How many bytes the database may hold before it takes no more new accounts and hand-ins; none for no limit.
    std::optional<std::uint64_t> maxDataBytes;
    /// How many bytes of events and objects the accounts made from one address may hold together before their
    /// hand-ins are refused; none for no limit.
    std::optional<std::uint64_t> maxDataBytesPerAddress = AddressQuota::defaultMaxBytes;
};

/// Everything the server answers over HTTP: accounts, coins, cloud, sign-in and support.
///
/// Each request is one transaction on the host's disk thread, and is answered only once that has been committed. A
/// sign-in's password is hashed aside, between two transactions, so that it holds up no other request. The disk takes
/// the addresses' calls in turn, and health checks before them all.
class WebServices {
public:
    /// Beyond this many sign-ins waiting at once, from all addresses together, they are turned away: each holds a
    /// hashing thread for a while.
    static constexpr int maxWaitingSignIns = 32;
    /// How soon a ban or a block that the operator writes into the database takes hold.
    static constexpr std::chrono::seconds operatorLookInterval{2};

    /// What a caller's message to one who blocked him gets, on the core's thread, once his request is done.
    using UnheardHandler = std::function<void(const std::string& sender, const UnheardMessage& message)>;

    /// Throws `std::runtime_error`, with one clear line, when the database cannot be used.
    WebServices(Host& host, WebOptions options, UnheardHandler answerUnheard = {});
    ~WebServices();

    /// `respond` is called exactly once, through `Host::post`.
    void handle(wire::HttpRequest request, wire::HttpCallback respond);
    /// Looks for the operator's writes now and then. On the core's thread, as often as `Core::tick`.
    void tick();
    /// For a server that stops: each request that still waits for its turn on the disk, and each that comes later, is
    /// answered that the server is stopping, with nothing done. Those that the disk has begun end as they would.
    void stop();

    // These four never wait for the disk.
    /// The backend id of the account that this unexpired session ticket belongs to, unless it is banned.
    std::optional<std::string> accountOf(std::string_view ticket) const;
    bool isBanned(std::string_view accountId) const;
    /// Changes whenever the bans may have.
    std::uint64_t bansVersion() const;
    /// Whether `accountId` has blocked `senderId`.
    bool hasBlocked(std::string_view accountId, std::string_view senderId) const;

    BackOffice& backOffice();

    /// A request's answer, and what the throttle learns from it.
    struct Outcome {
        wire::HttpResponse response;
        std::string_view error;
        bool hasCreatedAccount = false;
        /// The caller's, and his message that was withheld.
        std::optional<std::pair<std::string, UnheardMessage>> unheard;
    };

private:
    struct Services;
    /// What is known of a request before it waits.
    struct Admission;

    /// The answer of a request that is turned away before it waits, or nothing.
    std::optional<wire::HttpResponse> holdBack(const wire::HttpRequest& request, const Admission& admission);
    void signIn(wire::HttpRequest request, std::function<void(Outcome)> finish);
    void checkHealth(wire::HttpRequest request, std::function<void(Outcome)> finish);
    void startHealthCheck(wire::HttpRequest request);

    Host& host_;
    UnheardHandler answerUnheard_;
    std::unique_ptr<Services> services_;
};

}  // namespace vantorra::server
