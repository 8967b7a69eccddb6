#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Reply.h"
#include "social/PlayerIdentity.h"

namespace vantorra {

class BackendClient;
class FireBaseManager;
struct PlayerProfile;

/// In the order of their tabs.
enum class Board { AllTime, Weekly, Friends };

/// One entry of a board.
struct LeaderBoardsProperties : PlayerIdentity {
    /// His coins, or on the weekly board what he has gained this week.
    int playerGold = 0;
};

struct Standings {
    /// From 0. Empty for a player who is not ranked, and on the friends' board, where he is among the entries.
    std::optional<int> ownPlace;
    /// On the weekly board, for a player who is ranked.
    std::optional<int> ownWeeklyGold;
    /// The best first.
    std::vector<LeaderBoardsProperties> entries;
};

/// The rows of a board's cloud function; nothing unless every one of them can be read.
std::optional<Standings> readStandings(Board board, const std::vector<std::string>& rows);

/// Fetches the three leaderboards, and keeps the last whole answer of each.
class LeaderBoardLoader {
public:
    LeaderBoardLoader(BackendClient& backend, FireBaseManager& firebase, PlayerProfile& profile)
        : backend_(backend), firebase_(firebase), profile_(profile) {}

    const std::optional<Standings>& standings(Board board) const { return boards_[static_cast<std::size_t>(board)]; }

    /// Takes the place of a load under way, whose `done` is then never called.
    void LoadLeaderBoardFromCloud(Board board, std::function<void(bool isLoaded)> done);
    void cancel() { request_.renew(); }
    void clear();

private:
    bool take(Board board, std::optional<Standings> answer);

    BackendClient& backend_;
    FireBaseManager& firebase_;
    PlayerProfile& profile_;
    std::array<std::optional<Standings>, 3> boards_;
    Lifetime request_;
};

}  // namespace vantorra
