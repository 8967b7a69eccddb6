#include "rules/Deal.h"

namespace vantorra {
namespace {

/// The winner of the trick on the desk.
Seat whoWillPlayNext(const Deal& deal) {
    return deal.firstThrowPlayer.after(deal.cardsOnDesk.winningIndex(deal.koz), deal.size.seatCount);
}

/// Credits the trick on the desk to its winner, clears the desk and gives him the lead.
void collectTrick(Deal& deal, Seat winner) {
    ++deal.playersTempPoints[winner];
    if (deal.isPartnered) ++deal.playersTempPoints[winner.partner()];
    ++deal.numOfhand;
    deal.firstThrowPlayer = winner;
    deal.cardsOnDesk.clear();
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
    // One object on every path, built where the caller wants it: a copy of the trick through the stack stalls.
    std::optional<CompletedTrick> completed;
    if (turnCount() < size.seatCount) return completed;
    completed.emplace(cardsOnDesk, firstThrowPlayer, whoWillPlayNext(*this));
    collectTrick(*this, completed->winner);
    return completed;
}

}  // namespace vantorra
