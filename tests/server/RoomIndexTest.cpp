/*
 * Checks a search index over rooms against a plain walk of all of them. One test builds three
 * thousand rooms from a fixed random sequence and compares what each filter finds, in which order
 * and after how many looks. The other takes single rooms through joining, new terms, filling up
 * and removal. In both, a room is changed first and then handed to update, and the next search has
 * to show the change.
 */
#include <list>
#include <random>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "server/rooms/Room.h"
#include "server/rooms/RoomIndex.h"

namespace vantorra::server {
namespace {

struct Deaf final : Peer {
    void send(const Outgoing&) override {}
    void close() override {}
};

/// Rooms of every fullness and of terms from a small range, some missing one, in two lobbies.
struct Town {
    explicit Town(int count) {
        std::mt19937 random(7);
        const auto pick = [&](int values) { return static_cast<int>(random() % static_cast<unsigned>(values)); };
        for (int room = 0; room < count; ++room) {
            wire::Properties terms;
            // Terms are multiples of 100 from 0 to 500, so C2 is never 1, the value that hides a
            // room in the last test. The walk below can therefore leave private rooms out of
            // account.
            for (const char* key : {"C0", "C1", "C2", "C3"})
                if (pick(10) > 0) terms.emplace(key, pick(6) * 100);
            if (pick(10) == 0) terms.insert_or_assign("C1", "0");  // a text, which no comparison passes
            Room& made = rooms.emplace_back(
                fmt::format("room{}", room),
                wire::RoomOptions{
                    .maxPlayers = 4, .properties = std::move(terms), .lobby = pick(4) == 0 ? "other" : ""});
            // Zero to four players for four seats: some rooms stay empty, which a search must
            // still find, and some are full, which it must not.
            for (int player = pick(5); player > 0; --player) {
                Member& member = members.emplace_back(Member{peer, {.name = fmt::format("p{}", members.size())}});
                made.add(member);
            }
            index.update(made);
        }
    }

    Deaf peer;
    // A list keeps its elements in place as it grows, so references to earlier rooms and members
    // stay good.
    std::list<Room> rooms;
    std::list<Member> members;
    RoomIndex index;
};

TEST(RoomIndex, FindsWhatAFullWalkWouldFullestFirstAndLooksAtLittleElse) {
    Town town(3'000);
    // Filters that pin the mode, the state and the version, as the game's do, are answered whole; others as far as
    // the budget goes, which is exhausted by hopping from value to value of the terms they leave open.
    for (const auto& [text, isPinned] : std::initializer_list<std::pair<const char*, bool>>{
             {"C0 <= 300 AND C1 = 100 AND C2 = 0 AND C3 = 200", true},
             {"C1 = 100 AND C0 >= 200 AND C0 <= 400 AND C2 = 0 AND C3 = 500", true},
             {"C1 = 0 AND C2 = 100 AND C3 = 0", true},
             {"C1 = 0 AND C2 = 100 AND C3 = 0 AND C0 < 0", true},
             {"C1 = 0 AND C2 = 100 AND C3 = 0 AND C0 = 100 AND C0 = 200", true},
             {"C1 = 0 AND C2 = 100 AND C3 = 0 AND C0 > 9223372036854775807", true},
             {"C1 = 0 AND C2 = 100 AND C3 = 0 AND C0 <= -9223372036854775808", true},
             {"", false},
             {"C0 >= 200 AND C0 < 400 AND C1 != 0", false},
             {"C3 = 100 AND C9 = 1", false},
         }) {
        const RoomFilter filter = RoomFilter::parse(text).value();
        std::vector<std::string> expected;
        for (const Room& room : town.rooms)
            if (room.lobby().empty() && !room.isFull() && filter.matches(room.properties()))
                expected.push_back(room.name());
        std::vector<std::string> found;
        std::vector<int> sizes;
        int looked = 0;
        town.index.search("", filter, [&](Room& room) {
            ++looked;
            if (filter.matches(room.properties())) {
                found.push_back(room.name());
                sizes.push_back(room.size());
            }
            return true;
        });
        // Compared in the order of the search, before the names are sorted.
        EXPECT_TRUE(std::ranges::is_sorted(sizes, std::greater{})) << text;
        std::ranges::sort(expected);
        std::ranges::sort(found);
        // Names are unique, so a room offered twice fails here too, even for an open filter that
        // may miss some.
        EXPECT_TRUE(std::ranges::includes(expected, found)) << text;
        EXPECT_LE(looked, RoomIndex::searchBudget) << text;
        if (!isPinned) continue;
        EXPECT_EQ(found, expected) << text;
        // For a contradiction such as C0 = 100 AND C0 = 200 nothing is expected, so not one room
        // may be looked at. The same holds for the bounds at the ends of the 64-bit range, where a
        // step past the bound would overflow.
        EXPECT_EQ(looked, std::ssize(expected)) << text << ": it looks at what it answers";
    }
}

TEST(RoomIndex, FollowsEachRoomAsItFillsChangesAndCloses) {
    Town town(0);
    Room& room = town.rooms.emplace_back("table", wire::RoomOptions{.maxPlayers = 2, .properties = {{"C0", 100}}});
    const auto finds = [&](const char* text) {
        int found = 0;
        town.index.search("", RoomFilter::parse(text).value(), [&](Room&) { return ++found, true; });
        return found;
    };
    Member first{town.peer, {.name = "a"}}, second{town.peer, {.name = "b"}};
    room.add(first);
    town.index.update(room);
    EXPECT_EQ(finds("C0 = 100"), 1);
    room.setProperties({{"C0", 200}});
    town.index.update(room);
    EXPECT_EQ(finds("C0 = 100"), 0);
    EXPECT_EQ(finds("C0 = 200"), 1);
    room.add(second);
    town.index.update(room);
    EXPECT_EQ(finds("C0 = 200"), 0) << "full";
    room.remove(second);
    town.index.update(room);
    // The room has a free seat again, so the empty result can come only from this removal.
    town.index.remove(room);
    EXPECT_EQ(finds(""), 0);
    Room& secret = town.rooms.emplace_back("secret", wire::RoomOptions{.maxPlayers = 2, .properties = {{"C2", 1}}});
    secret.add(first);
    town.index.update(secret);
    EXPECT_EQ(finds(""), 0) << "private";
}

}  // namespace
}  // namespace vantorra::server
