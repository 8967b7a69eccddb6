#include "rules/Deal.h"

namespace vantorra {
namespace {

/// The winner of the trick on the desk.
Seat whoWillPlayNext(const Deal& deal) {
    return deal.firstThrowPlayer.after(deal.cardsOnDesk.winningIndex(deal.koz), deal.size.seatCount);
}

CompletedTrick collectTrick(Deal& deal) {
    const Seat winner = whoWillPlayNext(deal);
    const CompletedTrick completed{deal.cardsOnDesk, deal.firstThrowPlayer, winner};
    ++deal.playersTempPoints[winner];
    if (deal.isPartnered) ++deal.playersTempPoints[winner.partner()];
    ++deal.numOfhand;
    deal.firstThrowPlayer = winner;
    deal.cardsOnDesk = {};
    return completed;
}

}  // namespace

CardSet Deal::cardsStillOut() const {
    CardSet cards;
    for (const Hand& hand : playerCards) cards |= hand.cards();
    return cards;
}

std::optional<Rank> Deal::maxCards(Suit suit) const {
    const CardSet out = cardsStillOut().inSuit(suit);
    return out.any() ? std::optional(out.highest().rank()) : std::nullopt;
}

CardSet Deal::cutSuits() const {
    CardSet suits;
    for (const CardSet cut : playerKartCakar) suits |= cut;
    return suits;
}

void Deal::startPlay(Trump trump) {
    koz = trump;
    firstThrowPlayer = declarer();
}

std::optional<CompletedTrick> Deal::play(Card card) {
    const Seat seat = mover();
    playerCards[seat].remove(card);
    cardsOnDesk.add(card);
    if (isTrump(card, koz)) {
        isKozAtildi = true;
        if (!isTrump(cardsOnDesk.ledSuit(), koz)) playerKartCakar[seat] |= CardSet::of(cardsOnDesk.ledSuit());
    }
    if (turnCount() < size.seatCount) return std::nullopt;
    return collectTrick(*this);
}

}  // namespace vantorra
