/*
 * Plays deals from shuffle to last card directly on the rules, with each choice made either by the
 * bots' functions or by chance. Starting a deal settles the auction, the trump and any exchange,
 * and playing one then throws cards until the deal is over. The deck and the first speaker are
 * kept between deals, so a deal depends on those played before it on the same object.
 */
#include "sim/SelfPlay.h"

#include "rules/Bots.h"
#include "variants/gommeli/Exchange.h"

namespace vantorra::sim {
namespace {

Card anyOf(CardSet cards, Chance chance) {
    return cards.at(chance.below(cards.size()));
}

}  // namespace

Deal SelfPlay::startDeal() {
    shuffleCards(deck_, rules_.size, chance_);
    Deal deal = rules_.arrangeTheCards(deck_);
    // The turn moves on before the auction opens, so even the first deal is opened by the seat
    // after the default one.
    firstSpeaker_ = firstSpeaker_.next(rules_.size.seatCount);
    deal.auction.open(firstSpeaker_);
    while (deal.auction.isIhale) deal.auction.say(deal.auction.speaker(), chooseBid(deal));
    // This must follow the auction: the bots' trump choice and the exchange both read the
    // declarer's hand.
    deal.startPlay(chooseTrump(deal));
    if (rules_.mode == GameMode::Gommeli) exchange(deal);
    return deal;
}

Card SelfPlay::chooseCard(const Deal& deal) {
    if (players_ == Players::Bots) return rules_.throwBotCard(deal, Seat(0), chance_);
    return anyOf(rules_.validCards(deal), chance_);
}

Deal SelfPlay::playDeal() {
    Deal deal = startDeal();
    while (!deal.isOver()) deal.play(chooseCard(deal));
    return deal;
}

int SelfPlay::chooseBid(const Deal& deal) {
    if (players_ == Players::Bots) return rules_.botBid(deal);
    const Bidding& bidding = rules_.bidding;
    const int lowest = deal.auction.lowestOpenBid();
    // Both ends can be drawn: with a lowest bid of 5 and a highest of 8, `below(4)` adds 0 to 3.
    // In an auction the top of the range is the pass.
    const int highest = bidding.isAuction() ? bidding.pass() : bidding.highestBid;
    return deal.auction.codeFor(lowest + chance_.below(highest - lowest + 1));
}

Trump SelfPlay::chooseTrump(const Deal& deal) {
    if (rules_.fixedTrump != Trump::None) return rules_.fixedTrump;
    if (players_ == Players::Bots) return getBotBestKoz(deal.hand(deal.declarer()));
    return trumpOf(allSuits[chance_.below(suitCount)]);
}

void SelfPlay::exchange(Deal& deal) {
    if (players_ == Players::Bots) return exchangeCards(deal, botExchange(deal));
    const CardSet hand = deal.hand(deal.declarer());
    CardSet kept = hand;
    ExchangeSlots slots;
    for (int& slot : slots) {
        // Drawing from the shrinking `kept` prevents picking a card twice. The slot is looked up
        // in the untouched `hand`, since positions in `kept` shift with each card erased.
        const Card card = anyOf(kept, chance_);
        kept.erase(card);
        slot = hand.indexOf(card);
    }
    exchangeCards(deal, slots);
}

}  // namespace vantorra::sim
