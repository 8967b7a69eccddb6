#include "server/net/AddressKey.h"

#include <algorithm>

namespace vantorra::server {

namespace {

/// The bytes of an IPv6 address that name its network; a /64 leaves the other eight to the host.
constexpr std::size_t networkBytes = 8;

}  // namespace

std::string addressKey(const boost::asio::ip::address& address) {
    if (address.is_v4()) return address.to_string();
    const auto v6 = address.to_v6();
    if (v6.is_v4_mapped()) return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6).to_string();
    auto bytes = v6.to_bytes();
    std::fill(bytes.begin() + networkBytes, bytes.end(), 0);
    return boost::asio::ip::address_v6(bytes).to_string() + "/64";
}

}  // namespace vantorra::server
