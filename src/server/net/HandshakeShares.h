#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace vantorra::server {

/// The TLS handshakes under way, by address and in all. A handshake that stalls holds some 43 KB of the library's
/// until its deadline, so the count bounds what strangers may hold, however many hosts they come from.
class HandshakeShares {
public:
    /// One handshake's place, for as long as it is under way.
    class Place {
    public:
        Place(Place&& other) noexcept = default;
        Place& operator=(Place&&) = delete;
        ~Place();

    private:
        friend class HandshakeShares;
        Place(std::shared_ptr<HandshakeShares> owner, std::string address)
            : owner_(std::move(owner)), address_(std::move(address)) {}

        /// Held, so that the shares outlive every place however late its handler is let go of.
        std::shared_ptr<HandshakeShares> owner_;
        std::string address_;
    };

    HandshakeShares(std::size_t perAddress, std::size_t inAll) : perAddress_(perAddress), inAll_(inAll) {}

    /// None when the address, or everybody, has as many under way as may be.
    static std::optional<Place> take(const std::shared_ptr<HandshakeShares>& shares, const std::string& address);

private:
    void leave(const std::string& address);

    const std::size_t perAddress_;
    const std::size_t inAll_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::size_t> byAddress_;  ///< under `mutex_`, and none has none
    std::size_t underWay_ = 0;                                ///< under `mutex_`
};

}  // namespace vantorra::server
