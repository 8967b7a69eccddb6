#pragma once

#include "sim/play/PlayOptions.h"
#include "sim/play/Tally.h"

namespace vantorra::sim {

/// Has whole clients play matches by tapping, and checks them. Throws `std::invalid_argument` for options that no
/// table fits.
Tally playMatches(const PlayOptions& options);

}  // namespace vantorra::sim
