#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/rooms/RoomFilter.h"

namespace vantorra::server {

class Room;

/// The rooms that a search may find, public and with a free place, in the order in which it wants them: by lobby, then
/// fullest first, then by mode (C1), state (C2), table version (C3) and stake (C0). A search thus walks the rooms that
/// could answer it, and hops over the others a value at a time, rather than looking at every room.
class RoomIndex {
public:
    /// What one search may cost, in rooms looked at and hops, whatever the rooms hold.
    static constexpr int searchBudget = 2'000;

    /// Files the room as it now is, or takes it out when no search may find it.
    void update(Room& room);
    void remove(const Room& room);

    /// Hands `visit` the rooms of `lobby` that may pass `filter`, fullest first, until it returns false or the search
    /// has spent its budget. The filter is not applied: only its bounds on the indexed properties narrow the walk.
    void search(const std::string& lobby, const RoomFilter& filter, const std::function<bool(Room&)>& visit) const;

private:
    /// Minus the players, then C1, C2, C3, C0; a property that is missing or no whole number is empty.
    using Terms = std::array<std::optional<std::int64_t>, 5>;
    struct Key {
        std::string lobby;
        Terms terms;
        std::string name;
        auto operator<=>(const Key&) const = default;
    };
    using Filed = std::map<Key, Room*>;

    struct Walk;

    Filed rooms_;
    std::unordered_map<const Room*, Filed::iterator> filed_;
};

}  // namespace vantorra::server
