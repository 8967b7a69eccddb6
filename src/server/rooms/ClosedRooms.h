#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vantorra::server {

class Room;

/// The names of rooms that closed lately, kept for those who were in them: a player who lost his link comes back to
/// his table by its name, and must not find a stranger's room under it.
class ClosedRooms {
public:
    using Time = std::chrono::milliseconds;

    /// As long as a player may come back to a match.
    static constexpr Time keptFor = std::chrono::minutes(30);
    /// The names kept for the rooms of one creator; his oldest goes first, so that nobody can push out another's.
    static constexpr std::size_t maxPerCreator = 16;

    /// `realm` keeps the names of one game version apart from another's.
    void keep(std::string_view realm, const Room& room, Time now);
    /// Whether `account` may open a room of that name now.
    bool mayOpen(std::string_view realm, const std::string& name, std::string_view account, Time now);

private:
    struct Kept {
        std::vector<std::string> members;
        std::string creator;
        Time until;
    };

    void forgetExpired(Time now);
    void forget(const std::string& key);

    std::map<std::string, Kept, std::less<>> kept_;  ///< by realm and name
    /// The keys in the order of their keeping, with the time that each was kept until then; a key kept again since
    /// stands here more than once, and only its last entry counts.
    std::deque<std::pair<Time, std::string>> expiries_;
    std::map<std::string, std::deque<std::string>, std::less<>> byCreator_;  ///< oldest first
};

}  // namespace vantorra::server
