#pragma once

#include "rules/Seat.h"

namespace vantorra {

/// What a table's seats may say before play.
struct Bidding {
    enum class Kind : std::uint8_t {
        /// Rising bids in laps. The highest bidder names the trump and leads.
        Auction,
        /// Every seat says once how many tricks it will take. Nobody passes; the first speaker leads.
        Declarations,
    };

    Kind kind = Kind::Auction;
    /// The numbers on the bid buttons.
    int lowestBid = 0;
    int highestBid = 0;
    /// The highest bid before anybody has spoken. In an auction it is what the first speaker's pass becomes.
    int forcedOpening = 0;

    constexpr bool isAuction() const { return kind == Kind::Auction; }
    /// The code of a pass. Auctions only.
    constexpr int pass() const { return highestBid + 1; }
    constexpr bool isPass(int code) const { return isAuction() && code == pass(); }
    /// Whether a message may carry `code` at all.
    constexpr bool isCode(int code) const {
        return isAuction() ? code >= forcedOpening && code <= pass() : code >= lowestBid && code <= highestBid;
    }

    friend constexpr bool operator==(Bidding, Bidding) = default;
};

/// The bidding of one deal. The fields are open so that a rejoining client can restore them.
struct Auction {
    Bidding bidding;
    int seatCount = maxSeats;

    /// True from `open` until the last word.
    bool isIhale = false;
    /// The first speaker of every lap.
    Seat ihaleOrderPlayer;
    /// Turns taken in this lap.
    int ihaleCount = 0;
    /// The highest bid and its holder; in the end, the contract and the declarer.
    int tempMaxIhale = 0;
    Seat tempMaxPlayer;
    PerSeat<bool> isClickedPass;
    /// Somebody bid after the first turn of this lap, so another lap follows.
    bool isBidIncreased = false;
    /// Each seat's declaration, where the table has declarations.
    PerSeat<int> playerIhaleDatas;

    void open(Seat firstSpeaker);

    /// Whose turn it is while `isIhale`; never a seat that has passed.
    Seat speaker() const { return ihaleOrderPlayer.after(ihaleCount, seatCount); }
    /// The lowest number that the speaker may choose.
    int lowestOpenBid() const { return bidding.isAuction() ? tempMaxIhale + 1 : bidding.lowestBid; }
    /// The code to send for the speaker's choice: a pass at the very first turn is the forced opening.
    int codeFor(int choice) const;

    /// Takes one turn, and then the automatic passes of seats that are out. Requires `bidding.isCode(code)`.
    /// Afterwards either `speaker()` is to speak (opening a new lap when `ihaleCount` is 0) or `isIhale` is false.
    void say(Seat seat, int code);

    friend bool operator==(const Auction&, const Auction&) = default;
};

}  // namespace vantorra
