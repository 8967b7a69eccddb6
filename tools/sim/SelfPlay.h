#pragma once

#include "rules/VariantRules.h"

namespace vantorra::sim {

/// Plays deals by the rules alone, with no table, clock or network around them.
class SelfPlay {
public:
    enum class Players : std::uint8_t { Random, Bots };

    SelfPlay(const VariantRules& rules, Players players, Chance chance)
        : rules_(rules), players_(players), chance_(chance) {}

    /// Shuffles, deals, bids and does whatever else comes before the first lead.
    Deal startDeal();
    Card chooseCard(const Deal& deal);
    /// A whole deal, to its last trick.
    Deal playDeal();

private:
    int chooseBid(const Deal& deal);
    Trump chooseTrump(const Deal& deal);
    void exchange(Deal& deal);

    const VariantRules& rules_;
    Players players_;
    Chance chance_;
    Deck deck_ = orderedDeck();
    Seat firstSpeaker_;
};

}  // namespace vantorra::sim
