#include "server/net/Admissions.h"

#include <algorithm>

namespace vantorra::server {

Admissions::Ticket::~Ticket() {
    if (owner_) owner_->leave(address_, place_);
}

void Admissions::Ticket::whenShed(std::function<void()> shed) {
    std::unique_lock lock(owner_->mutex_);
    const auto found = owner_->unsettled_.find(place_);
    if (found == owner_->unsettled_.end()) return;
    if (!found->second.isShed) {
        found->second.shed = std::move(shed);
        return;
    }
    // It was shed while it passed from one thread's channel to the next.
    lock.unlock();
    shed();
}

bool Admissions::Ticket::becomeStranger() {
    const std::lock_guard lock(owner_->mutex_);
    const auto found = owner_->unsettled_.find(place_);
    if (found == owner_->unsettled_.end() || found->second.isStranger) return true;
    std::size_t& strangers = owner_->byAddress_.at(address_).strangers;
    if (strangers >= owner_->strangersPerAddress_) return false;
    ++strangers;
    found->second.isStranger = true;
    return true;
}

Admissions::BodyHold& Admissions::BodyHold::operator=(BodyHold&& other) noexcept {
    if (this != &other) {
        release();
        owner_ = std::exchange(other.owner_, nullptr);
        address_ = std::move(other.address_);
        bytes_ = other.bytes_;
        isSmall_ = other.isSmall_;
    }
    return *this;
}

void Admissions::BodyHold::release() {
    if (const auto owner = std::exchange(owner_, nullptr)) owner->releaseBody(address_, bytes_, isSmall_);
}

std::optional<Admissions::Ticket> Admissions::admit(std::string address) {
    std::function<void()> shed;
    std::optional<Ticket> ticket;
    {
        const std::lock_guard lock(mutex_);
        const auto found = byAddress_.find(address);
        const std::size_t held = found == byAddress_.end() ? 0 : found->second.connections;
        const std::size_t most =
            connections_ >= crowdedAt_ ? limits_.crowdedConnectionsPerAddress : limits_.connectionsPerAddress;
        if (held >= most) return std::nullopt;
        if (connections_ - shedding_ >= fullAt_ && !(shed = shedOldest())) return std::nullopt;
        ++byAddress_[address].connections;
        ++connections_;
        const std::uint64_t place = nextPlace_++;
        unsettled_.emplace_hint(unsettled_.end(), place, Unsettled{.address = address});
        ticket.emplace(Ticket(*this, std::move(address), place));
    }
    if (shed) shed();
    return ticket;
}

std::function<void()> Admissions::shedOldest() {
    // Those being shed are the oldest, and those still on their way to a thread the newest: both are few.
    const auto oldest = std::find_if(unsettled_.begin(), unsettled_.end(),
                                     [](const auto& entry) { return !entry.second.isShed && entry.second.shed; });
    if (oldest == unsettled_.end()) return {};
    oldest->second.isShed = true;
    ++shedding_;
    return std::move(oldest->second.shed);
}

std::optional<Admissions::BodyHold> Admissions::holdBody(const Ticket& ticket, std::size_t bytes) {
    const bool isSmall = bytes <= limits_.smallBodyBytes;
    const std::lock_guard lock(mutex_);
    Held& held = byAddress_.at(ticket.address());
    if (held.bodyBytes + bytes > limits_.bodyBytesPerAddress) return std::nullopt;
    if (!isSmall && largeBodyBytes_ + bytes > limits_.bodyBytesInAll) return std::nullopt;
    held.bodyBytes += bytes;
    if (!isSmall) largeBodyBytes_ += bytes;
    return BodyHold(*this, ticket.address(), bytes, isSmall);
}

void Admissions::signedIn(std::uint64_t place) {
    const std::lock_guard lock(mutex_);
    // One that is being shed closes all the same.
    if (const auto found = unsettled_.find(place); found != unsettled_.end() && !found->second.isShed) settle(found);
}

void Admissions::settle(std::map<std::uint64_t, Unsettled>::iterator unsettled) {
    if (unsettled->second.isStranger) --byAddress_.at(unsettled->second.address).strangers;
    if (unsettled->second.isShed) --shedding_;
    unsettled_.erase(unsettled);
}

void Admissions::leave(const std::string& address, std::uint64_t place) {
    const std::lock_guard lock(mutex_);
    if (const auto unsettled = unsettled_.find(place); unsettled != unsettled_.end()) settle(unsettled);
    const auto found = byAddress_.find(address);
    --connections_;
    if (--found->second.connections == 0 && found->second.bodyBytes == 0) byAddress_.erase(found);
}

void Admissions::releaseBody(const std::string& address, std::size_t bytes, bool isSmall) {
    const std::lock_guard lock(mutex_);
    const auto found = byAddress_.find(address);
    found->second.bodyBytes -= bytes;
    if (!isSmall) largeBodyBytes_ -= bytes;
    if (found->second.connections == 0 && found->second.bodyBytes == 0) byAddress_.erase(found);
}

}  // namespace vantorra::server
