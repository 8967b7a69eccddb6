/*
 * Calls a cloud function for a board, reads its rows of text into Standings and keeps one result
 * per board. Reading is all or nothing, and a failed load leaves the stored result as it was. One
 * request_ serves all the boards, so a new load drops the one under way even if that was for
 * another board.
 */
#include "social/boards/LeaderBoardLoader.h"

#include <span>

#include "account/FireBaseManager.h"
#include "account/Numbers.h"
#include "account/PlayerProfile.h"
#include "platform/services/BackendClient.h"
#include "social/Fields.h"

namespace vantorra {
namespace {

constexpr std::string_view notRanked = "?";

// The second part of a split text: "7/120" split at '/' gives 120. Nothing comes back if there is
// no second part or it is not a number.
std::optional<int> secondNumber(std::string_view text, char separator) {
    const Fields fields = splitFields(text, separator);
    return fields.size() < 2 ? std::nullopt : parseInt(fields[1]);
}

/// Value, backend id, Facebook id and, with one, the full name.
std::optional<LeaderBoardsProperties> readEntry(const std::string& row) {
    const Fields fields = splitFields(row);
    const auto gold = parseInt(fields[0]);
    if (!gold || fields.size() < 3) return std::nullopt;
    LeaderBoardsProperties entry{{.PlayFabID = fields[1], .facebookID = fields[2]}, *gold};
    if (entry.isGuest()) return entry;
    if (fields.size() < 4) return std::nullopt;
    entry.fullName = fields[3];
    return entry;
}

/// A row with their count, and then the entries.
std::optional<Standings> readEntries(std::span<const std::string> rows) {
    const auto count = rows.empty() ? std::nullopt : secondNumber(rows.front(), '/');
    // The count's own row is among `rows`, so a count of 3 needs at least 4 of them. Rows beyond
    // the count are ignored.
    if (!count || *count < 0 || *count >= std::ssize(rows)) return std::nullopt;
    Standings standings;
    for (const std::string& row : rows.subspan(1, *count)) {
        auto entry = readEntry(row);
        if (!entry) return std::nullopt;
        standings.entries.push_back(std::move(*entry));
    }
    return standings;
}

}  // namespace

std::optional<Standings> readStandings(Board board, const std::vector<std::string>& rows) {
    // The friends' answer has no row for the player himself. An empty answer also goes this way,
    // because front() below needs a row, and readEntries() rejects it.
    if (board == Board::Friends || rows.empty()) return readEntries(rows);
    const std::string& ownRow = rows.front();
    auto standings = readEntries(std::span(rows).subspan(1));
    // An unranked player still gets the entries, with his own place and weekly gold left empty.
    if (!standings || ownRow == notRanked) return standings;

    standings->ownPlace = secondNumber(ownRow, '/');
    if (board == Board::Weekly) standings->ownWeeklyGold = secondNumber(splitFields(ownRow).front(), '-');
    const bool isWhole = standings->ownPlace && (board != Board::Weekly || standings->ownWeeklyGold);
    return isWhole ? standings : std::nullopt;
}

void LeaderBoardLoader::LoadLeaderBoardFromCloud(Board board, std::function<void(bool)> done) {
    namespace function = wire::cloudFunction;
    const auto onRows = [this, board, done](const auto& rows) { done(take(board, readStandings(board, rows))); };
    const auto onError = [this, board, done](const ServiceError& error) {
        // Passing nothing to take() stores nothing, but reports the weekly board's error just as
        // for rows that cannot be read.
        if (error.name == wire::error::unreadableAnswer) take(board, std::nullopt);
        done(false);
    };
    // This must come before the call, which uses the renewed request_; afterwards it would drop
    // the new load.
    cancel();
    backend_.callFunction(board == Board::Friends ? function::loadLeaderboardFriend : function::loadLeaderboardGlobal,
                          board == Board::Weekly ? wire::statistic::weekly : wire::statistic::coins,
                          {request_, onRows, onError});
}

bool LeaderBoardLoader::take(Board board, std::optional<Standings> answer) {
    if (!answer) {
        if (board == Board::Weekly) firebase_.setFirebaseCustomEvent("error_weeklyLeaderboard");
        return false;
    }
    // Read before the move below empties `answer`. An unranked player's BC_WEEKLY stays as it was.
    if (answer->ownWeeklyGold) profile_.BC_WEEKLY = *answer->ownWeeklyGold;
    boards_[static_cast<std::size_t>(board)] = std::move(answer);
    return true;
}

void LeaderBoardLoader::clear() {
    cancel();
    boards_ = {};
}

}  // namespace vantorra
