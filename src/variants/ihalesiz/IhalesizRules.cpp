/*
 * Scores declarations and builds two rule tables for the same game, which differ only in how the
 * bots estimate a hand and choose a card. Both are constants, so the reference that ihalesizRules
 * returns stays valid.
 */
#include "variants/ihalesiz/IhalesizRules.h"

#include "rules/Bots.h"
#include "rules/LegalCards.h"
#include "variants/ihalesiz/IhalesizBot.h"

namespace vantorra {
namespace {

constexpr int pointsPerDeclaredTrick = 10;
constexpr int mostOvertricks = 2;
constexpr int nilPoints = 50;

// With 4 declared, 4 tricks score 40 and 6 score 42, while 3 or 7 score -40. Zero has its own
// branch, since ten points per declared trick would make it worth nothing either way.
int scoreDeclaration(int declared, int tricks) {
    if (declared == 0) return tricks == 0 ? nilPoints : -nilPoints;
    const int points = pointsPerDeclaredTrick * declared;
    const int overtricks = tricks - declared;
    return overtricks >= 0 && overtricks <= mostOvertricks ? points + overtricks : -points;
}

PerSeat<int> scoreDeclarations(const Deal& deal) {
    PerSeat<int> scores;
    for (const Seat seat : allSeats) {
        scores[seat] = scoreDeclaration(deal.auction.playerIhaleDatas[seat], deal.playersTempPoints[seat]);
    }
    return scores;
}

constexpr VariantRules withOldBots{
    .mode = GameMode::Ihalesiz,
    .size = {.seatCount = 4, .handSize = 13},
    .bidding = {.kind = Bidding::Kind::Declarations, .lowestBid = 0, .highestBid = 13, .forcedOpening = 4},
    .fixedTrump = Trump::Spades,
    .legalCards = legalCardsFollowingSuit,
    .playerAlir = estimateByHonours,
    .throwBotCard = throwPlainBotCard,
    .scoreDeal = scoreDeclarations,
    .prizes = prizesOfFour,
    .matchXp = xpPerTenPoints,
    .roomErrorRefund = refundOfFour,
};

// Starts as a copy of withOldBots, so a change to bidding, scoring or prizes there reaches both
// tables.
constexpr VariantRules withNewBots = [] {
    VariantRules rules = withOldBots;
    rules.playerAlir = estimateWithSpades;
    rules.throwBotCard = throwBotCard2;
    return rules;
}();

}  // namespace

const VariantRules& ihalesizRules(bool isNewIhalesizAI) {
    return isNewIhalesizAI ? withNewBots : withOldBots;
}

}  // namespace vantorra
