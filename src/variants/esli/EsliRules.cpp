#include "variants/esli/EsliRules.h"

#include "rules/Bots.h"
#include "rules/LegalCards.h"

namespace vantorra {
namespace {

/// Whether the mover holds a suit that his partner could trump, and nobody is known to cut.
bool canPartnerCut(const Deal& deal) {
    const CardSet partners = deal.hand(deal.mover().partner());
    if ((partners & CardSet::of(deal.koz)).empty()) return false;
    const CardSet uncut = deal.hand(deal.mover()) - deal.cutSuits();
    return std::ranges::any_of(allSuits,
                               [&](Suit suit) { return uncut.inSuit(suit).any() && partners.inSuit(suit).empty(); });
}

Card lead(const Deal& deal, Seat ownSeat) {
    const auto card = topOfShortSuit(deal);
    if (!card) return leadTrump(deal);

    // A bot consults the open hand; playing for the client's own seat it consults that seat's partner.
    const Seat partner = deal.mover().partner();
    const Seat consulted = deal.mover() == ownSeat ? partner : playerEs(deal);
    if (isSureLead(deal, *card) && deal.hand(consulted).inSuit(card->suit()).any()) return *card;
    if (consulted == partner && canPartnerCut(deal)) return *card;
    return leadShortOrMiddling(deal, *card);
}

Card throwBotCard(const Deal& deal, Seat ownSeat, Chance chance) {
    return deal.cardsOnDesk.empty() ? lead(deal, ownSeat) : followToWin(deal, FinesseAgainst::LaterSeats, chance);
}

// Partners always hold equal totals, so the winners always tie and share the whole pot.
constexpr VariantRules esli{
    .mode = GameMode::YeniEsli,
    .size = {.seatCount = 4, .handSize = 13},
    .bidding = {.lowestBid = 8, .highestBid = 13, .forcedOpening = 7},
    .isPartnered = true,
    .isTrumpFreeToLead = true,
    .legalCards = legalCards,
    .playerAlir = estimateByHonours,
    .throwBotCard = throwBotCard,
    .scoreDeal = scoreContract,
    .prizes = prizesOfFour,
    .matchXp = xpPerPoint,
    .roomErrorRefund = refundOfFour,
};

}  // namespace

const VariantRules& esliRules() {
    return esli;
}

}  // namespace vantorra
