#pragma once

#include <string>

#include <boost/asio/ip/address.hpp>

namespace vantorra::server {

/// What every limit of the server counts a peer under, as it enters the core. An IPv4 address is itself, and so is one
/// mapped into IPv6; any other IPv6 address stands for its /64, which a home or a host is handed whole, so that one
/// home cannot pass for thousands of peers.
std::string addressKey(const boost::asio::ip::address& address);

}  // namespace vantorra::server
