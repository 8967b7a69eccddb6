#pragma once

#include "rules/VariantRules.h"

namespace vantorra {

/// Three players with sixteen cards each. The declarer takes the four left over: see Exchange.h.
const VariantRules& gommeliRules();

}  // namespace vantorra
