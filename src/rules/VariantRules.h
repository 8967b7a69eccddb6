#pragma once

#include "rules/Deal.h"
#include "rules/GameMode.h"
#include "rules/Scoring.h"

namespace vantorra {

/// Everything in which one variant's rules differ from another's. Each variant fills one in, as a constant.
struct VariantRules {
    GameMode mode;
    TableSize size;
    Bidding bidding;
    /// The trump of every deal, or `None` where the declarer names it.
    Trump fixedTrump = Trump::None;
    /// Seats opposite each other play as a side.
    bool isPartnered = false;
    /// Trump may be led before it is broken.
    bool isTrumpFreeToLead = false;

    CardSet (*legalCards)(CardSet hand, const Trick& trick, Trump trump, bool isKozAtildi);

    /// A bot's estimate of the tricks that a dealt hand will take.
    double (*playerAlir)(CardSet hand);
    /// A bot's card for the mover, always a legal one. `ownSeat` is the seat of the client that asks.
    Card (*throwBotCard)(const Deal& deal, Seat ownSeat, Chance chance);

    /// Each seat's score for a finished deal.
    PerSeat<int> (*scoreDeal)(const Deal& deal);
    Prizes (*prizes)(int stake);
    int (*matchXp)(int total);
    /// What a player gets back when his table breaks down.
    int (*roomErrorRefund)(int stake);

    /// Deals the hands. The bidding is yet to be opened.
    Deal arrangeTheCards(const Deck& deck) const;

    /// The mover's legal cards.
    CardSet validCards(const Deal& deal) const {
        return legalCards(deal.hand(deal.mover()), deal.cardsOnDesk, deal.koz, deal.isKozAtildi);
    }
    bool isCardValid(const Deal& deal, Card card) const { return validCards(deal).contains(card); }

    /// The code that a bot sends for the speaker.
    int botBid(const Deal& deal) const;
    /// The code sent for a speaker whose time has run out: a pass, or where nobody may pass, the bot's declaration.
    int timedOutBid(const Deal& deal) const;

    /// Places, prizes and XP from a match's totals. Seats that tie for first place share the whole pot.
    /// A negative stake counts as its magnitude.
    PerSeat<Award> settleMatch(const PerSeat<int>& totals, int stake) const;
};

}  // namespace vantorra
