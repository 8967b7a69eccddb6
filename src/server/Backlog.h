#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "wire/Http.h"

namespace vantorra::server {

/// The requests that wait for the disk, in bytes, and who sent them. It belongs to the core's thread.
///
/// Anonymous calls may fill only part of it: a share is kept for players who show a ticket, and a further one for their
/// coins, so that a flood of anonymous writes is turned away first. No address may hold more than its own budget.
class Backlog {
public:
    /// From the least to the most kept for.
    enum class Tier { Anonymous, SignedIn, Coins };
    enum class Verdict { Admitted, AddressFull, Busy };

    static constexpr std::size_t maxBytes = 64 * 1024 * 1024;
    static constexpr std::size_t keptForSignedIn = 16 * 1024 * 1024;
    static constexpr std::size_t keptForCoins = 16 * 1024 * 1024;
    /// A few hundred calls of any honest size, and 16 of the largest bodies.
    static constexpr std::size_t maxBytesPerAddress = 4 * 1024 * 1024;
    /// Longer than any login or coin call of the documented sizes. A longer one is only as welcome as an anonymous one,
    /// and is not read on the core's thread.
    static constexpr std::size_t longestSmallBody = 4096;

    /// Counts `bytes` against `address` when admitted.
    Verdict admit(const std::string& address, Tier tier, std::size_t bytes);
    /// Once an admitted request is answered.
    void release(const std::string& address, std::size_t bytes);

    std::size_t bytes() const { return bytes_; }

private:
    std::size_t bytes_ = 0;
    std::map<std::string, std::size_t, std::less<>> byAddress_;
};

/// The tier of a request whose target has been read; `hasTicket` says whether it shows a ticket that is good now.
Backlog::Tier tierOf(const wire::HttpRequest& request, std::string_view path, bool hasTicket);

}  // namespace vantorra::server
