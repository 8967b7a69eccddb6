#pragma once

#include <stdexcept>

namespace vantorra::sim {

/// The game did not do what a player, or a check, expects of it.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vantorra::sim
