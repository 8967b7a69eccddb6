#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rules/GameMode.h"
#include "sim/World.h"
#include "table/TableObserver.h"
#include "table/TableStatus.h"
#include "wire/Value.h"

namespace vantorra {

/// A player at the rig's table, and what has happened to him.
struct Guest {
    sim::Player& player;
    /// He taps nothing.
    bool isIdle = false;

    std::vector<int> dealsStarted;
    std::vector<DealOutcome> dealsScored;
    std::vector<int> stakes;
    std::vector<MatchOutcome> matches;
    std::vector<int> roomErrors;
    int bonuses = 0;
    int rejoins = 0;
    int gamesResumedAlone = 0;
    /// The table messages that have reached him, by event name.
    std::map<std::string, std::vector<wire::Value>> heard;

    Client& client() const { return player.client(); }
    bool isAtTable() const;
    /// Blank while he is at no table.
    TableStatus status() const;
    bool isIn(Phase phase) const { return isAtTable() && status().phase == phase; }
    /// What his balance on the backend has gained since his first login, level bonuses aside.
    int coinsWon() const;
};

/// Whole clients at one private table. They are seated in the order of their arrival, so the first is the master.
class TableRig {
public:
    static constexpr int tableStake = 500;

    struct Options {
        GameMode mode = GameMode::Ihaleli;
        int humans = 2;
        int deals = 1;
        std::uint64_t seed = 1;
        std::map<std::string, std::string> titleData;
    };

    explicit TableRig(const Options& options);

    Guest& operator[](int index) { return guests.at(index); }
    /// A player in the lobby.
    Guest& addGuest();
    void join(Guest& guest);
    /// Until the master's client deals.
    void start();

    /// Everybody who is not idle plays random legal moves meanwhile. Throws when it waits in vain.
    void playUntil(const std::function<bool()>& holds, Seconds limit = 600s);
    /// Until everybody who is at a table has settled a match.
    void playToMatchEnd();
    void restart(Guest& guest);
    /// A table message in his name, past his own table.
    void send(Guest& guest, const std::string& event, wire::Value::Array arguments);

    sim::World world;
    std::deque<Guest> guests;
    std::string roomName;

private:
    void watch(Guest& guest);

    GameMode mode_;
};

}  // namespace vantorra
