#pragma once

#include "rules/Auction.h"
#include "rules/Deck.h"
#include "rules/Hand.h"
#include "rules/Trick.h"

namespace vantorra {

/// How many cards a table of three leaves undealt.
inline constexpr int leftOverCount = 4;

struct CompletedTrick {
    Trick cards;
    Seat leader;
    Seat winner;
};

/// All that the rules know of one deal, from the dealt hands to the last trick. `VariantRules::arrangeTheCards` makes
/// one. The fields are open so that a rejoining client can restore them.
struct Deal {
    TableSize size;
    /// Seats opposite each other share their tricks.
    bool isPartnered = false;

    PerSeat<Hand> playerCards;
    /// The end of the deck, which a table of three does not deal.
    std::array<Card, leftOverCount> lastFourCards{};
    Auction auction;

    Trump koz = Trump::None;
    /// Trump is broken: it may be led.
    bool isKozAtildi = false;
    /// The number of the trick in play, from 1.
    int numOfhand = 1;
    /// Who leads the trick in play.
    Seat firstThrowPlayer;
    Trick cardsOnDesk;
    /// Tricks won.
    PerSeat<int> playersTempPoints;
    /// The whole of each suit whose lead the seat has trumped.
    PerSeat<CardSet> playerKartCakar;

    CardSet hand(Seat seat) const { return playerCards[seat].cards(); }
    Seat declarer() const { return auction.tempMaxPlayer; }
    int contract() const { return auction.tempMaxIhale; }
    bool isOnDeclarersSide(Seat seat) const {
        return seat == declarer() || (isPartnered && seat == declarer().partner());
    }

    int turnCount() const { return cardsOnDesk.size(); }
    Seat mover() const { return firstThrowPlayer.after(turnCount(), size.seatCount); }
    bool isLastToPlay() const { return turnCount() == size.seatCount - 1; }
    bool isLastTrick() const { return numOfhand == size.handSize; }
    bool isOver() const { return numOfhand > size.handSize; }

    /// The cards that any seat still holds.
    CardSet cardsStillOut() const;
    /// The highest rank of `suit` still out. It follows from the hands, so it never rests on a card that has gone.
    std::optional<Rank> maxCards(Suit suit) const;
    /// The suits that any seat is known to cut.
    CardSet cutSuits() const;

    /// Fixes the trump once the bidding is over, and gives the declarer the lead.
    void startPlay(Trump trump);
    /// Plays a card that the mover holds, legal or not. The card that completes a trick also credits it, clears the
    /// desk and gives the winner the lead.
    std::optional<CompletedTrick> play(Card card);

    friend bool operator==(const Deal&, const Deal&) = default;
};

}  // namespace vantorra
