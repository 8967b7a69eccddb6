/*
 * Fills the rule table of the four-seat variant with shared functions alone and hands out one
 * constant instance.
 */
#include "variants/ihaleli/IhaleliRules.h"

#include "rules/Bots.h"
#include "rules/LegalCards.h"

namespace vantorra {
namespace {

constexpr int IHALE_FORCED_OPEN = 4;
// The first number past the bids: the highest bid is derived from it as 13, which is also the hand
// size.
constexpr int IHALE_PASS = 14;

constexpr VariantRules ihaleli{
    .mode = GameMode::Ihaleli,
    .size = {.seatCount = 4, .handSize = 13},
    .bidding = {.lowestBid = 5, .highestBid = IHALE_PASS - 1, .forcedOpening = IHALE_FORCED_OPEN},
    .legalCards = legalCards,
    .playerAlir = estimateByHonours,
    .throwBotCard = throwPlainBotCard,
    .scoreDeal = scoreContract,
    .prizes = prizesOfFour,
    .matchXp = xpPerPoint,
    .roomErrorRefund = refundOfFour,
};

}  // namespace

const VariantRules& ihaleliRules() {
    return ihaleli;
}

}  // namespace vantorra
