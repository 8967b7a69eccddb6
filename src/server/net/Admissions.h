#pragma once

#include <cstddef>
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
        Ticket(Ticket&& other) noexcept : owner_(std::exchange(other.owner_, nullptr)), address_(other.address_) {}
        Ticket& operator=(Ticket&&) = delete;
        ~Ticket();

        /// The key of the peer's address that every limit counts it under.
        const std::string& address() const { return address_; }

    private:
        friend class Admissions;
        Ticket(Admissions& owner, std::string address) : owner_(&owner), address_(std::move(address)) {}

        Admissions* owner_;
        std::string address_;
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

    /// `crowdedAt` is `limits.crowdedAt` made definite.
    Admissions(const LinkLimits& limits, std::size_t crowdedAt) : limits_(limits), crowdedAt_(crowdedAt) {}

    /// None when the address may open no more.
    std::optional<Ticket> admit(std::string address);
    /// None when the address, or everybody, has as much on its way in as may be.
    std::optional<BodyHold> holdBody(const Ticket& ticket, std::size_t bytes);

private:
    struct Held {
        std::size_t connections = 0;
        std::size_t bodyBytes = 0;
    };

    void leave(const std::string& address);
    void releaseBody(const std::string& address, std::size_t bytes, bool isSmall);

    const LinkLimits limits_;
    const std::size_t crowdedAt_;
    std::mutex mutex_;
    std::unordered_map<std::string, Held> byAddress_;  ///< under `mutex_`, and none holds nothing
    std::size_t connections_ = 0;                      ///< under `mutex_`
    std::size_t largeBodyBytes_ = 0;                   ///< under `mutex_`
};

}  // namespace vantorra::server
