/*
 * Builds the constant rule table of the three-seat variant from functions shared with the other
 * variants and a few defined here for bot play, prizes and refunds. The table is constexpr, so the
 * reference from gommeliRules() stays valid for the whole program.
 */
#include "variants/gommeli/GommeliRules.h"

#include "rules/Bots.h"
#include "rules/LegalCards.h"

namespace vantorra {
namespace {

constexpr TableSize tableSize{.seatCount = 3, .handSize = 16};
// The two shares add up to the three stakes in the pot, so a change to one calls for a change to
// the other.
constexpr float winnersStakes = 2.7F;
constexpr float secondsStakes = 0.3F;
constexpr std::int64_t refundPercent = 230;

Card lead(const Deal& deal) {
    const auto card = topOfShortSuit(deal);
    if (!card) return leadTrump(deal);
    return isSureLead(deal, *card) ? *card : leadShortOrMiddling(deal, *card);
}

Card throwBotCard(const Deal& deal, Seat /*ownSeat*/, Chance chance) {
    return deal.cardsOnDesk.empty() ? lead(deal) : followToWin(deal, FinesseAgainst::AllOtherSeats, chance);
}

Prizes prizesOfThree(int stake) {
    const std::int64_t first = scaleStake(stake, winnersStakes);
    // With stakes in the millions single precision can round both shares up, past what the pot holds.
    const std::int64_t restOfPot = std::int64_t{stake} * tableSize.seatCount - first;
    return {.first = first, .second = std::min<std::int64_t>(scaleStake(stake, secondsStakes), restOfPot)};
}

int refundOfThree(int stake) {
    // The 64-bit percentage makes the product 64-bit as well, so it cannot overflow before the
    // division. A stake of 50 gives 11500 / 100 = 115.
    return clampToInt(refundPercent * stake / 100);
}

constexpr VariantRules gommeli{
    .mode = GameMode::Gommeli,
    .size = tableSize,
    .bidding = {.lowestBid = 8, .highestBid = 16, .forcedOpening = 7},
    .legalCards = legalCards,
    .playerAlir = estimateByHonours,
    .throwBotCard = throwBotCard,
    .scoreDeal = scoreContract,
    .prizes = prizesOfThree,
    .matchXp = xpPerTenPoints,
    .roomErrorRefund = refundOfThree,
};

}  // namespace

const VariantRules& gommeliRules() {
    return gommeli;
}

}  // namespace vantorra
