/*
 * Decides whether a request may wait, by the bytes already waiting in total and from its address.
 * `tierOf` sorts the request, `admit` counts it in, and `release` must later give back the same
 * bytes for the same address.
 */
#include "server/Backlog.h"

#include <algorithm>
#include <array>

#include "wire/Backend.h"

namespace vantorra::server {

Backlog::Verdict Backlog::admit(const std::string& address, Tier tier, std::size_t bytes) {
    std::size_t room = maxBytes;
    // The comparisons rely on the order of the enum: coin calls see 64 MiB, signed-in ones 48 and
    // anonymous ones 32.
    if (tier < Tier::Coins) room -= keptForCoins;
    if (tier < Tier::SignedIn) room -= keptForSignedIn;
    if (bytes_ + bytes > room) return Verdict::Busy;
    const auto held = byAddress_.find(address);
    const std::size_t ofAddress = held == byAddress_.end() ? 0 : held->second;
    if (ofAddress + bytes > maxBytesPerAddress) return Verdict::AddressFull;
    // Nothing is counted until both limits have passed, so a refused request must not be released.
    bytes_ += bytes;
    byAddress_[address] = ofAddress + bytes;
    return Verdict::Admitted;
}

void Backlog::release(const std::string& address, std::size_t bytes) {
    bytes_ -= bytes;
    const auto held = byAddress_.find(address);
    if (held == byAddress_.end()) return;
    held->second -= bytes;
    // Dropping the entry at zero keeps the map from growing with each address ever seen.
    if (held->second == 0) byAddress_.erase(held);
}

Backlog::Tier tierOf(const wire::HttpRequest& request, std::string_view path, bool hasTicket) {
    constexpr std::array coinPaths{wire::path::balance, wire::path::addCurrency, wire::path::subtractCurrency};
    const bool isSmall = request.body.size() <= Backlog::longestSmallBody;
    const bool isPost = request.method == "POST";
    if (hasTicket && isPost && isSmall && std::ranges::find(coinPaths, path) != coinPaths.end())
        return Backlog::Tier::Coins;
    // A login is how a player comes by a ticket, and the host's look at the server's health must get through a flood.
    const bool isLogin = isPost && isSmall && path == wire::path::login;
    // A coin call with a ticket but too long a body lands here; a login that long, without a
    // ticket, falls through to `Anonymous`.
    if (hasTicket || isLogin || path == wire::path::health) return Backlog::Tier::SignedIn;
    return Backlog::Tier::Anonymous;
}

}  // namespace vantorra::server
