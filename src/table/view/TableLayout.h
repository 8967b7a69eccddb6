#pragma once

#include <optional>
#include <string>

#include "rules/Auction.h"
#include "rules/Slot.h"

namespace vantorra {

/// All that the table screen has to know of the game that is played on it.
struct TableLayout {
    /// The text key of the game's name.
    std::string titleKey;
    /// A table of three leaves the top empty, and is dealt four middle cards.
    int seats = slotCount;
    int handSize = 13;
    /// Those who sit opposite each other score together.
    bool teams = false;
    Bidding bidding;
    /// Bids from this one up have to be confirmed.
    std::optional<int> confirmFrom;

    bool hasSlot(Slot slot) const { return slot != Slot::Top || seats == slotCount; }
};

}  // namespace vantorra
