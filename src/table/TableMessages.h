#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "table/GameState.h"

/// What the clients at a table tell each other. The fields stand in the order of the messages' arguments.
namespace vantorra {

/// Carries the sender's view of the auction before the bid.
struct BidMove {
    Seat playerID;
    int ihaleNumber = 0;
    int tempMaxIhale = 0;
    Seat tempMaxPlayer;
    PerSeat<bool> isClickedPass;

    friend bool operator==(const BidMove&, const BidMove&) = default;
};

struct TrumpMove {
    Seat playerID;
    /// Any number: one that is no suit counts as diamonds.
    int koz = 0;

    friend bool operator==(const TrumpMove&, const TrumpMove&) = default;
};

using HandSlotsToChange = std::array<int, leftOverCount>;

struct ExchangeMove {
    Seat playerID;
    HandSlotsToChange cardsToChange{};

    friend bool operator==(const ExchangeMove&, const ExchangeMove&) = default;
};

struct ReceivedCard {
    Seat player;
    /// Any number: one that is no card breaks the table up.
    int cardID = 0;
    /// The card's position in its trick, from 1.
    int turnCount = 0;
    int numOfhand = 0;

    friend bool operator==(const ReceivedCard&, const ReceivedCard&) = default;
};

using Move = std::variant<BidMove, TrumpMove, ExchangeMove, ReceivedCard>;

struct MoveMessage {
    Move move;
    /// In the resume form: the game before the move, for whoever has just rejoined.
    std::optional<GameState> state;
};

struct StartNewGame {
    Deck cards{};
    int startCoin = 0;
    Seat ihaleOrderPlayer;
};

/// Describes the deal that has just ended, beside the next one's deck.
struct StartNewHand {
    Deck cards{};
    int numOfHand = 0;
    int numOfPlayedGame = 0;
    PerSeat<int> playersTotalPoints;
    Seat ihaleOrderPlayer;
    int tempMaxIhale = 0;
    Seat tempMaxPlayer;
};

struct ReadyVote {
    Seat seat;
    bool dofadeReady = true;
};

struct SeatUpdate {
    Seat seatNumber;
    std::string player_name;
    std::string facebookID;
    std::string player_display_name;
    int BC_COIN = 0;
    int LEVEL = 0;
};

struct KickPlayer {
    std::string player_name;
};

struct KickEverybody {};

using TableMessage =
    std::variant<MoveMessage, StartNewGame, StartNewHand, ReadyVote, SeatUpdate, KickPlayer, KickEverybody>;

/// Who sent a message, as things stood when it arrived. All clients see arrivals, departures and messages in one order,
/// so they agree on this however long each of them holds the message back.
struct Sender {
    std::optional<Seat> seat;
    bool isMaster = false;
    /// He plays the bots and deals: the master, or his deputy.
    bool isSteward = false;
    bool isLocal = false;
    /// How many players this client had seen come back by then.
    int rejoinsSeen = 0;
};

/// One visitor out of a lambda for each kind of message.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace vantorra
