#pragma once

#include <string>
#include <vector>

#include "rules/Deal.h"

namespace vantorra {

struct TrickData {
    CompletedTrick trick;
    PerSeat<bool> isBot;
};

/// The record of one deal, for the operator's analysis.
struct GameDataClass {
    std::string game_id;
    Seat which_player_starts_bidding;
    /// Empty where nobody names the trump.
    std::optional<Seat> player_who_wins_bidding;
    Trump trump = Trump::None;
    /// A pass is 0.
    std::vector<int> bids;
    /// As dealt, before any exchange.
    PerSeat<CardSet> hands;
    /// Tricks taken, not points.
    PerSeat<int> scores;
    int coin = 0;
    /// At the end of the bidding.
    PerSeat<bool> bot_players;
    std::vector<TrickData> tricks;
};

/// The stored form: its members stand in a fixed order, and its seats count from 1.
std::string toJson(const GameDataClass& record);

}  // namespace vantorra
