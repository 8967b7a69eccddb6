/*
 * Files open rooms under sorted keys and searches them by jumping from one possible value to the
 * next instead of reading every room. update and remove keep the sorted rooms_ in step with
 * filed_, which remembers where each room stands. A search turns the filter into one range per
 * term and lets Walk descend through them, relying on keys that sort by lobby, then terms, then
 * name.
 */
#include "server/rooms/RoomIndex.h"

#include <algorithm>
#include <limits>

#include "server/rooms/Room.h"

namespace vantorra::server {
namespace {

// The order of the terms in a key after the first, which is the room's size. Changing it changes
// the order in which rooms are visited.
constexpr std::array<std::string_view, 4> indexedKeys = {"C1", "C2", "C3", "C0"};

}  // namespace

/// One search's way through the index, a term at a time.
struct RoomIndex::Walk {
    const Filed& rooms;
    std::array<RoomFilter::Bounds, 5> bounds;
    const std::function<bool(Room&)>& visit;
    // Shared by all levels: a jump costs one and so does a room, which bounds the search however
    // the rooms are spread.
    int budget = searchBudget;

    /// Walks the rooms whose terms before `level` are those of `prefix`; false once the search is over.
    bool walk(Key& prefix, std::size_t level) {
        if (level == prefix.terms.size()) return visitAll(prefix);
        const RoomFilter::Bounds& range = bounds[level];
        // An empty optional sorts before every number, so starting there finds the rooms without
        // the property first.
        std::optional<std::int64_t> from = range.mayBeMissing ? std::nullopt : std::optional(range.low);
        while (budget-- > 0) {
            auto found = rooms.lower_bound(seek(prefix, level, from));
            if (found == rooms.end() || !hasPrefix(found->first, prefix, level)) return true;
            const std::optional<std::int64_t> value = found->first.terms[level];
            if (value && *value < range.low) {
                from = range.low;
                continue;
            }
            // Values come in rising order, so nothing later at this level can pass.
            if (value && *value > range.high) return true;
            prefix.terms[level] = value;
            if (!walk(prefix, level + 1)) return false;
            if (value == std::numeric_limits<std::int64_t>::max()) return true;
            // Jumps past all rooms with the value just handled. For "C1 = 3" the next seek starts
            // at 4, and a find of 7 ends the level. The test above keeps the largest number from
            // overflowing here.
            from = value ? *value + 1 : std::numeric_limits<std::int64_t>::min();
        }
        return false;
    }

    bool visitAll(const Key& prefix) {
        // The prefix has an empty name, so this lands on the first room with these terms.
        for (auto room = rooms.lower_bound(prefix); room != rooms.end(); ++room) {
            if (!hasPrefix(room->first, prefix, prefix.terms.size())) return true;
            if (budget-- <= 0 || !visit(*room->second)) return false;
        }
        return true;
    }

    static Key seek(const Key& prefix, std::size_t level, std::optional<std::int64_t> from) {
        Key key{prefix.lobby, {}, {}};
        std::copy_n(prefix.terms.begin(), level, key.terms.begin());
        key.terms[level] = from;
        return key;
    }

    static bool hasPrefix(const Key& key, const Key& prefix, std::size_t level) {
        return key.lobby == prefix.lobby &&
               std::equal(key.terms.begin(), key.terms.begin() + level, prefix.terms.begin());
    }
};

void RoomIndex::update(Room& room) {
    // Comes off by its stored position, since the key may no longer match what the room holds now.
    remove(room);
    if (room.isPrivate() || room.isFull()) return;
    // The size is negated so that fuller rooms come first: -5 sorts before -2.
    Key key{room.lobby(), {-room.size()}, room.name()};
    for (std::size_t term = 0; term < indexedKeys.size(); ++term) {
        const auto property = room.properties().find(indexedKeys[term]);
        if (property != room.properties().end()) key.terms[term + 1] = property->second.asInt64();
    }
    filed_.emplace(&room, rooms_.emplace(std::move(key), &room).first);
}

void RoomIndex::remove(const Room& room) {
    const auto filed = filed_.find(&room);
    if (filed == filed_.end()) return;
    rooms_.erase(filed->second);
    filed_.erase(filed);
}

// Inequalities and keys outside indexedKeys do not narrow the walk, so visit may get rooms that
// the filter refuses. It must not refile or remove rooms if it returns true, as the walk goes on
// from its place in the index.
void RoomIndex::search(const std::string& lobby, const RoomFilter& filter,
                       const std::function<bool(Room&)>& visit) const {
    Walk walk{rooms_, {RoomFilter::Bounds{.mayBeMissing = false}}, visit};
    for (std::size_t term = 0; term < indexedKeys.size(); ++term)
        walk.bounds[term + 1] = filter.bounds(indexedKeys[term]);
    Key prefix{lobby, {}, {}};
    walk.walk(prefix, 0);
}

}  // namespace vantorra::server
