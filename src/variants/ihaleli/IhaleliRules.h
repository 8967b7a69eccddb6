#pragma once

#include "rules/VariantRules.h"

namespace vantorra {

/// Four players, each for himself, bid for the contract and the trump.
const VariantRules& ihaleliRules();

}  // namespace vantorra
