/*
 * Gathers what the screen has to know of a variant: sizes, teams and bidding from its rules, the
 * title and the confirmation limit from its traits.
 */
#include "table/PhotonInGameScript.h"

#include "rules/VariantRules.h"
#include "table/view/TableLayout.h"

namespace vantorra {

TableLayout PhotonInGameScript::layout() const {
    return {.titleKey = std::string(traits.titleKey),
            .seats = rules().size.seatCount,
            .handSize = rules().size.handSize,
            .teams = rules().isPartnered,
            .bidding = rules().bidding,
            .confirmFrom = traits.confirmFrom};
}

}  // namespace vantorra
