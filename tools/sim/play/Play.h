#pragma once

#include <functional>

#include "sim/play/PlayOptions.h"
#include "sim/play/Tally.h"
#include "sim/play/WorldRunner.h"

namespace vantorra::sim {

/// Plays the matches of one world, all of `world.matches` or up to its first breach, keeping their records if asked.
WorldResult playWorld(const PlayOptions& world, bool keepsRecords);

using WorldPlay = std::function<WorldResult(const PlayOptions& world, bool keepsRecords)>;

/// Has whole clients play matches by tapping, and checks them: a world of them after another, up to `options.jobs`
/// worlds at once, each played by `play`. Throws `std::invalid_argument` for options that no table fits.
Tally playMatches(const PlayOptions& options, const WorldPlay& play = playWorld);

}  // namespace vantorra::sim
