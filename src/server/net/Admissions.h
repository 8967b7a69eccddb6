#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "server/net/LinkLimits.h"

namespace vantorra::server {

/// What each address holds of the server's connections and of the bodies on their way in, for every thread. The
/// connections and their holds must all be gone before it is.
class Admissions {
public:
    /// Bytes of a request body held for it while it comes in.
    class BodyHold;

    /// One connection's place, from its acceptance to its close, whatever it serves meanwhile.
    class Ticket {
    public:
        Ticket(Ticket&& other) noexcept
            : owner_(std::exchange(other.owner_, nullptr)), address_(std::move(other.address_)), place_(other.place_) {}
        Ticket& operator=(Ticket&&) = delete;
        ~Ticket();

        /// The key of the peer's address that every limit counts it under.
        const std::string& address() const { return address_; }
        /// The connection's place in the order of acceptance, for `Admissions::signedIn`.
        std::uint64_t place() const { return place_; }

        /// How the connection is closed, on its own thread, should a newer one need its descriptor; it is called at
        /// once if one did already.
        void whenShed(std::function<void()> shed);
        /// False when the address has as many links open that have yet to sign in as it may; otherwise the connection
        /// counts as one of them from here on until it signs in.
        bool becomeStranger();

    private:
        friend class Admissions;
        Ticket(Admissions& owner, std::string address, std::uint64_t place)
            : owner_(&owner), address_(std::move(address)), place_(place) {}

        Admissions* owner_;
        std::string address_;
        std::uint64_t place_;
    };

    class BodyHold {
    public:
        BodyHold() = default;
        BodyHold(BodyHold&& other) noexcept { *this = std::move(other); }
        BodyHold& operator=(BodyHold&& other) noexcept;
        ~BodyHold() { release(); }

    private:
        friend class Admissions;
        BodyHold(Admissions& owner, std::string address, std::size_t bytes, bool isSmall)
            : owner_(&owner), address_(std::move(address)), bytes_(bytes), isSmall_(isSmall) {}
        void release();

        Admissions* owner_ = nullptr;
        std::string address_;
        std::size_t bytes_ = 0;
        bool isSmall_ = false;
    };

    /// `crowdedAt` and `fullAt` are those of `limits` made definite; an address may hold `strangersPerAddress` links
    /// that have yet to sign in.
    Admissions(const LinkLimits& limits, std::size_t crowdedAt, std::size_t fullAt, std::size_t strangersPerAddress)
        : limits_(limits), crowdedAt_(crowdedAt), fullAt_(fullAt), strangersPerAddress_(strangersPerAddress) {}

    /// None when the address may open no more, or when the server is full and every connection is a signed-in link's.
    std::optional<Ticket> admit(std::string address);
    /// None when the address, or everybody, has as much on its way in as may be.
    std::optional<BodyHold> holdBody(const Ticket& ticket, std::size_t bytes);
    /// The connection at `place` is a link that has signed in, told from any thread: it is no stranger from here on,
    /// and is never shed.
    void signedIn(std::uint64_t place);

private:
    struct Held {
        std::size_t connections = 0;
        std::size_t bodyBytes = 0;
        std::size_t strangers = 0;
    };
    /// A connection that is not a signed-in link.
    struct Unsettled {
        std::string address;
        std::function<void()> shed;  ///< none until its thread has it
        bool isStranger = false;
        bool isShed = false;
    };

    /// The way to close the oldest connection that may be shed, which is then counted as closing; none if none may.
    std::function<void()> shedOldest();
    void leave(const std::string& address, std::uint64_t place);
    void releaseBody(const std::string& address, std::size_t bytes, bool isSmall);
    void settle(std::map<std::uint64_t, Unsettled>::iterator unsettled);

    const LinkLimits limits_;
    const std::size_t crowdedAt_;
    const std::size_t fullAt_;
    const std::size_t strangersPerAddress_;
    std::mutex mutex_;
    std::unordered_map<std::string, Held> byAddress_;  ///< under `mutex_`, and none holds nothing
    std::map<std::uint64_t, Unsettled> unsettled_;     ///< under `mutex_`, oldest first
    std::uint64_t nextPlace_ = 0;                      ///< under `mutex_`
    std::size_t connections_ = 0;                      ///< under `mutex_`
    std::size_t shedding_ = 0;                         ///< under `mutex_`: shed, and not closed yet
    std::size_t largeBodyBytes_ = 0;                   ///< under `mutex_`
};

}  // namespace vantorra::server
