/*
 * Counts handshakes under one mutex, per address and in all; a `Place` stands for one of them, and
 * its destruction gives the count back.
 */
#include "server/net/HandshakeShares.h"

namespace vantorra::server {

// A place that was moved from has no owner left, so each one taken is given back once.
HandshakeShares::Place::~Place() {
    if (owner_) owner_->leave(address_);
}

std::optional<HandshakeShares::Place> HandshakeShares::take(const std::shared_ptr<HandshakeShares>& shares,
                                                            const std::string& address) {
    {
        const std::lock_guard lock(shares->mutex_);
        const auto found = shares->byAddress_.find(address);
        const std::size_t held = found == shares->byAddress_.end() ? 0 : found->second;
        if (held >= shares->perAddress_ || shares->underWay_ >= shares->inAll_) return std::nullopt;
        ++shares->byAddress_[address];
        ++shares->underWay_;
    }
    return Place(shares, address);
}

void HandshakeShares::leave(const std::string& address) {
    const std::lock_guard lock(mutex_);
    const auto found = byAddress_.find(address);
    --underWay_;
    // Erased at zero, so the map holds only addresses with handshakes under way.
    if (--found->second == 0) byAddress_.erase(found);
}

}  // namespace vantorra::server
