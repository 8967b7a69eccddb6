#include "server/net/Admissions.h"

namespace vantorra::server {

Admissions::Ticket::~Ticket() {
    if (owner_) owner_->leave(address_);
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
    const std::lock_guard lock(mutex_);
    const auto found = byAddress_.find(address);
    const std::size_t held = found == byAddress_.end() ? 0 : found->second.connections;
    const std::size_t most =
        connections_ >= crowdedAt_ ? limits_.crowdedConnectionsPerAddress : limits_.connectionsPerAddress;
    if (held >= most) return std::nullopt;
    ++byAddress_[address].connections;
    ++connections_;
    return Ticket(*this, std::move(address));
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

void Admissions::leave(const std::string& address) {
    const std::lock_guard lock(mutex_);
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
