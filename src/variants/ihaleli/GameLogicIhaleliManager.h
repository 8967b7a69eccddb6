#pragma once

#include "table/GameLogicManager.h"

namespace vantorra {

/// The plain deal as it stands: an auction, a trump, thirteen tricks.
using GameLogicIhaleliManager = GameLogicManager;

}  // namespace vantorra
