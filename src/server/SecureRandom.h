#pragma once

#include <cstdint>
#include <span>

namespace vantorra::server {

/// For a host that serves real players. Throws `std::runtime_error` when the system has no randomness to give.
void fillSecureRandom(std::span<std::uint8_t> bytes);

}  // namespace vantorra::server
