#pragma once

#include "rules/VariantRules.h"

namespace vantorra {

/// Four players declare their own tricks; spades are always trump. The setting chooses the generation of the bots.
const VariantRules& ihalesizRules(bool isNewIhalesizAI);

}  // namespace vantorra
