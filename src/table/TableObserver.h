#pragma once

#include <functional>

#include "rules/Seat.h"

namespace vantorra {

/// A deal as one client has scored it.
struct DealOutcome {
    int deal = 0;  ///< Its number in the match, from 1.
    PerSeat<int> tricks;
    PerSeat<int> scores;
    PerSeat<int> totals;
};

/// A match as one client has shown and saved it.
struct MatchOutcome {
    Seat ownSeat;
    int stake = 0;
    PerSeat<int> totals;
    PerSeat<int> prizes;
    int prize = 0;  ///< What this player asked the backend for.
    int xp = 0;
};

/// Lets a tool follow a client's tables. The game itself listens to none of it.
struct TableObserver {
    std::function<void(int deal)> dealStarted = [](int) {};
    /// A bid, trump, exchange or card has been applied.
    std::function<void()> moveApplied = [] {};
    std::function<void(const DealOutcome&)> dealScored = [](const DealOutcome&) {};
    std::function<void(int stake)> stakePaid = [](int) {};
    std::function<void(const MatchOutcome&)> matchSettled = [](const MatchOutcome&) {};
    std::function<void(int code, int refund)> roomError = [](int, int) {};
    /// This client has come back to a running match, and now holds its state.
    std::function<void()> rejoined = [] {};
    std::function<void()> resumedAlone = [] {};
    /// This client has become the master.
    std::function<void()> masterSwitched = [] {};
    std::function<void(bool isForGood)> left = [](bool) {};
};

}  // namespace vantorra
