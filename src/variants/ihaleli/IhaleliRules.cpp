#include "variants/ihaleli/IhaleliRules.h"

#include "rules/Bots.h"
#include "rules/LegalCards.h"

namespace vantorra {
namespace {

constexpr VariantRules kIhaleli{
    .mode = GameMode::Ihaleli,
    .size = {.seatCount = 4, .handSize = 13},
    .bidding = {.lowestBid = 5, .highestBid = 13, .forcedOpening = 4},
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
    return kIhaleli;
}

}  // namespace vantorra
