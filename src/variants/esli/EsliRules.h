#pragma once

#include "rules/VariantRules.h"

namespace vantorra {

/// Two partnerships bid for the contract.
const VariantRules& esliRules();

/// The dummy: the declarer plays this seat's open hand.
inline Seat playerEs(const Deal& deal) {
    return deal.declarer().partner();
}

}  // namespace vantorra
