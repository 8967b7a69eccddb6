/*
 * Deals a variant's hands, chooses bids for bots and for speakers out of time, and turns match
 * totals into awards. What differs between variants comes in through the struct's fields and
 * function pointers, so nothing here asks which variant is played. Settling first ranks the seats,
 * then sizes the shares by the number of winners, and last divides each share among the seats that
 * hold the place.
 */
#include "rules/VariantRules.h"

#include <cstdlib>

namespace vantorra {
namespace {

PerSeat<Placing> rankSeats(const PerSeat<int>& totals, int seatCount) {
    PerSeat<Placing> places;
    // The enum's zero value is `First`, so without this fill the unused fourth seat of a table of
    // three would count as a winner.
    places.values.fill(Placing::Unplaced);
    const auto table = seats(seatCount);
    for (const Seat seat : table) {
        // Totals of 10, 7, 7 and 3 give one first and two seconds. With 10, 10, 7 and 3 nobody has
        // exactly one seat ahead, so there is no second place.
        const auto seatsAhead = std::ranges::count_if(table, [&](Seat other) { return totals[other] > totals[seat]; });
        if (seatsAhead == 0) places[seat] = Placing::First;
        if (seatsAhead == 1) places[seat] = Placing::Second;
    }
    return places;
}

}  // namespace

Deal VariantRules::arrangeTheCards(const Deck& deck) const {
    Deal deal{.size = size,
              .isPartnered = isPartnered,
              .auction = {.bidding = bidding, .seatCount = size.seatCount, .tempMaxIhale = bidding.forcedOpening},
              .koz = fixedTrump,
              .isKozAtildi = isTrumpFreeToLead};
    for (const Seat seat : seats(size.seatCount)) deal.playerCards[seat] = Hand(dealtCards(deck, size, seat));
    std::ranges::copy(std::span(deck).subspan(size.seatCount * size.handSize), deal.lastFourCards.begin());
    return deal;
}

int VariantRules::botBid(const Deal& deal) const {
    const Auction& auction = deal.auction;
    // The cast drops the fraction before the cap: an estimate of 5.9 bids 5.
    const int estimate = std::min(static_cast<int>(playerAlir(deal.hand(auction.speaker()))), bidding.highestBid);
    return estimate >= auction.lowestOpenBid() ? estimate : auction.codeFor(bidding.pass());
}

int VariantRules::timedOutBid(const Deal& deal) const {
    return bidding.isAuction() ? deal.auction.codeFor(bidding.pass()) : botBid(deal);
}

PerSeat<Award> VariantRules::settleMatch(const PerSeat<int>& totals, int stake) const {
    // The magnitude is taken in 64 bits because that of INT_MIN does not fit an int; it becomes
    // INT_MAX.
    stake = clampToInt(std::abs(std::int64_t{stake}));
    const PerSeat<Placing> places = rankSeats(totals, size.seatCount);
    const auto winners = std::ranges::count(places, Placing::First);
    const auto seconds = std::ranges::count(places, Placing::Second);
    // Two winners at a table of four with a stake of 100 get 400 / 2 = 200 each.
    const Prizes shares = winners == 1 ? prizes(stake) : Prizes{.first = std::int64_t{stake} * size.seatCount};

    PerSeat<Award> awards;
    for (const Seat seat : seats(size.seatCount)) {
        const std::int64_t xp = matchXp(totals[seat]);
        switch (places[seat]) {
            case Placing::First:
                awards[seat] = {Placing::First, clampToInt(shares.first / winners), clampToInt(xp * 2)};
                break;
            case Placing::Second:
                // `seconds` is at least 1 here, since this seat was counted. Multiplying before
                // dividing keeps the half: 7 XP become 105 / 10 = 10.
                awards[seat] = {Placing::Second, clampToInt(shares.second / seconds), clampToInt(xp * 15 / 10)};
                break;
            case Placing::Unplaced: awards[seat] = {.xp = clampToInt(xp)}; break;
        }
    }
    return awards;
}

}  // namespace vantorra
