/*
 * Tests rooms and chat from both ends of the line. Most tests let a rig run a server and several
 * guests in frames of simulated time, then compare each guest's diary of events with the expected
 * one; hearing a guest takes the entries out, while reading the diary leaves them there. Where a
 * well-behaved client would not do, a bare link sends raw text to the server. The last two tests
 * turn this round: the client is real, and the test plays the server over a scripted link.
 */
#include <deque>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "server/Rig.h"
#include "server/chat/ChatService.h"
#include "server/rooms/RoomFilter.h"

namespace vantorra::test {
namespace {

using namespace std::chrono_literals;
using wire::Value;
using Diary = std::vector<std::string>;

TEST(RoomFilter, ComparesPropertiesWithNumbers) {
    // C2 holds the text "0" and C9 is missing, and both fail every comparison tried below, even
    // "C9 != 1": a term has to be there as a number before it can differ from one.
    const wire::Properties room{{"C0", 250}, {"C1", -3}, {"C2", "0"}};
    for (const char* passes : {"", "C0 <= 250 AND C1 = -3", "C0>=250", " C0 < 251 ", "C1 > -4", "C0 != 1", "C0 <> 999"})
        EXPECT_TRUE(server::RoomFilter::parse(passes).value().matches(room)) << passes;
    for (const char* fails : {"C0 < 250", "C0 > 250", "C0 != 250", "C0 = 250 AND C1 = 3", "C2 = 0", "C9 != 1"})
        EXPECT_FALSE(server::RoomFilter::parse(fails).value().matches(room)) << fails;
    // Refused when parsed, not merely unmatched: two-digit keys, fractions, a dangling AND, and a
    // number too large for 64 bits.
    for (const char* unsound : {"C", "C0", "C0 =", "C10 = 1", "TIER = 1", "C0 == 1", "C0 = 1.5", "C0 = 1 AND ",
                                "C0 = 1 OR C1 = 1", "C0 = 1; DROP TABLE x", "C0 = 99999999999999999999"})
        EXPECT_FALSE(server::RoomFilter::parse(unsound)) << unsound;
}

/// The rig's in-process frames are 20 ms long.
void runFor(Rig& rig, std::chrono::milliseconds time) {
    // The parameter itself is the countdown. For 100 ms the condition is asked six times, leaving
    // 80, 60, 40, 20, 0 and then -20, which ends the run.
    rig.runUntil([&] { return (time -= 20ms) < 0ms; });
}

TEST(Rooms, SilenceCostsTheSeatAfterFourSecondsAndIdlingNever) {
    Rig rig({});
    const auto table = rig.fullTable(2);
    Guest& inLobby = rig.signIn();
    runFor(rig, 45s);
    table[1]->rooms.rpc("unheard", RpcTarget::All);
    // Frozen in the same breath as the call above, with no frame between, so the call never shows
    // in the other player's diary.
    table[1]->isFrozen = true;
    // The two runs lie on either side of the four seconds: 3.7 s leave the seat alone, 4.4 s cost
    // it.
    runFor(rig, 3700ms);
    EXPECT_EQ(table[0]->diary, Diary{});
    runFor(rig, 700ms);
    EXPECT_EQ(table[0]->diary, Diary{"playerLeft 2"});
    EXPECT_EQ(inLobby.diary, Diary{});
}

TEST(Rooms, ThirdLinkOfAnAccountEndsItsFirst) {
    Rig rig({});
    const Account account = rig.newAccount();
    Guest &first = rig.signIn(account), &second = rig.signIn(account), &third = rig.signIn(account);
    first.rooms.createRoom("table", {.maxPlayers = 4});
    // The only table seats this same account on its first link, so the random search must pass it
    // over although three seats are free.
    second.rooms.joinRandomRoom({});
    EXPECT_EQ(rig.hear(second), Diary{"randomFailed NoMatch"}) << "he would get no seat beside his old link";
    second.rooms.joinRoom("table");
    third.rooms.joinRoom("table");
    // All three links were signed in before the table was made, yet the first still sits there
    // when the second joins. It is the third's joining that removes it, before the new seat is
    // given: the second hears 1 leave, becomes master, and only then hears 3 arrive.
    EXPECT_EQ(rig.hear(second, 4), (Diary{"joined", "playerLeft 1", "masterSwitched 2", "playerJoined 3"}));
    EXPECT_EQ(first.diary.back(), "disconnected");
}

/// A bare link, for what no honest client would send.
struct Stranger {
    // The rig keeps the guest and its link; this holds only a reference. The guest is never told
    // to connect, so all that goes over the link is what the test sends.
    Stranger(Rig& rig, std::vector<std::string> texts) : link(*rig.addGuest().roomLink), texts(std::move(texts)) {
        link.open();
    }

    void pump() {
        // The texts wait for the link to report itself open. Nothing happens on a stranger's side
        // unless this is called, so the tests call it in each frame.
        while (const auto event = link.poll()) {
            if (event->kind == Link::Event::Kind::Opened)
                for (const std::string& text : texts) link.send(text);
            isClosed = isClosed || event->kind == Link::Event::Kind::Closed;
        }
    }

    Link& link;
    std::vector<std::string> texts;
    bool isClosed = false;
};

constexpr auto hello = R"({"op":"hello","protocol":1,"service":"rooms","version":"1"})";

TEST(Rooms, StrangersWhoNeverSignInKeepNoPlayerOutAndMuteOnesAreSoonGone) {
    Rig rig({.maxUsers = 2});
    Guest& seated = rig.signIn();
    // The welcomed say hello but never sign in; the mute open their link and say nothing at all.
    std::deque<Stranger> welcomed, mute;
    for (int i = 0; i < 3; ++i) {
        welcomed.emplace_back(rig, std::vector<std::string>{hello});
        mute.emplace_back(rig, std::vector<std::string>{});
    }
    const auto pumpFor = [&](std::chrono::milliseconds time) {
        rig.runUntil([&] {
            for (auto* crowd : {&welcomed, &mute})
                for (Stranger& stranger : *crowd) stranger.pump();
            return (time -= 20ms) < 0ms;
        });
    };
    pumpFor(1s);
    const Account account = rig.newAccount();
    Guest& late = rig.addGuest();
    late.rooms.signIn(account.id, account.ticket);
    late.rooms.connect("1");
    EXPECT_EQ(rig.hear(late), Diary{"master"});
    // With one user signed in, late still got the second place despite the strangers' links. Now
    // both places are taken, and this guest is turned away on connecting.
    Guest& third = rig.addGuest();
    third.rooms.connect("1");
    EXPECT_EQ(rig.hear(third), Diary{"userLimit"}) << "the two who signed in fill the service";

    // Six seconds in all since the strangers came, one more than a mute link is given.
    pumpFor(5s);
    EXPECT_TRUE(std::ranges::all_of(mute, &Stranger::isClosed)) << "a link has five seconds to say hello";
    EXPECT_TRUE(std::ranges::none_of(welcomed, &Stranger::isClosed));
    EXPECT_EQ(seated.diary, Diary{});
}

TEST(Rooms, ALinkLongSilentInTheLobbyHasFourSecondsOnceSeated) {
    Rig rig({});
    Guest& master = rig.signIn();
    master.rooms.createRoom("table", {.maxPlayers = 4});
    // Takes the entries made so far out of the master's diary, so that the comparisons below begin
    // with the player's arrival.
    rig.hear(master, 2);
    const Account account = rig.newAccount();
    Stranger player(rig, {hello, R"({"op":"signIn","ticket":")" + account.ticket + "\"}"});
    const auto pumpFor = [&](std::chrono::milliseconds time) {
        rig.runUntil([&] {
            player.pump();
            return (time -= 20ms) < 0ms;
        });
    };
    // Twenty silent seconds would be far too many for a seated player. The join is the link's last
    // word, and the four seconds have to count from there: it still sits after 3.8 s and is gone
    // by 4.3 s.
    pumpFor(20s);
    player.link.send(R"({"op":"join","name":"table"})");
    pumpFor(3'800ms);
    EXPECT_EQ(master.diary, Diary{"playerJoined 2"});
    pumpFor(500ms);
    EXPECT_TRUE(player.isClosed);
    EXPECT_EQ(master.diary, (Diary{"playerJoined 2", "playerLeft 2"}));
}

TEST(Rooms, OnlyTheMasterWritesWhoSitsWhereAndTheTerms) {
    Rig rig({});
    const auto table = rig.fullTable(3);
    Guest &master = *table[0], &member = *table[1], &witness = *table[2];
    const std::string own = member.rooms.playerName();
    // Gives the write time to go through the server and reads it from a third player's copy, not
    // from the writer's own.
    const auto seen = [&](const char* key) {
        runFor(rig, 200ms);
        return witness.rooms.room()->property(key);
    };
    for (const char* key : {"FIRST_ID_SEAT1", "SEAT1", "SEAT1_PLAYFAB_ID", "SEAT12_DISPLAY_NAME", "C0", "C3",
                            "FINISH_NUM", "SEATING", "SEAT_BC_COIN"}) {
        // Each write pairs a forbidden key with one that the member may write alone, as he does
        // further down. Both must stay unset, so a write is taken whole or not at all.
        member.rooms.setRoomProperties({{key, own}, {"SEAT1_BC_COIN", key}});
        EXPECT_EQ(seen(key), wire::Value()) << key;
        EXPECT_EQ(seen("SEAT1_BC_COIN"), wire::Value()) << "a refused write changes nothing";
    }
    member.rooms.setRoomProperties({{"SEAT1_BC_COIN", own}});
    EXPECT_EQ(seen("SEAT1_BC_COIN"), wire::Value(own)) << "each writes his own seat's coins";
    // Coming back gives the witness a new copy of the room from the server, which shows that the
    // refused value was not stored there either.
    witness.rooms.leaveRoom();
    runFor(rig, 200ms);
    witness.rooms.joinRoom("table");
    EXPECT_EQ(seen("SEAT1"), wire::Value()) << "nor is it kept for later joiners";
    master.rooms.setRoomProperties({{"FIRST_ID_SEAT1", own}});
    EXPECT_EQ(seen("FIRST_ID_SEAT1"), wire::Value(own));

    // Mastership passes to the member, who may now write the kind of key he was refused above.
    master.rooms.leaveRoom();
    runFor(rig, 200ms);
    member.rooms.setRoomProperties({{"FIRST_ID_SEAT0", own}});
    EXPECT_EQ(seen("FIRST_ID_SEAT0"), wire::Value(own)) << "the new master";
}

TEST(Rooms, PrivateTableIsJoinedByItsNameAlone) {
    Rig rig({});
    const auto open = [&](const std::string& name, wire::Properties properties) {
        rig.signIn().rooms.createRoom(name, {4, std::move(properties), {"C2"}, "myLobby"});
        runFor(rig, 100ms);
    };
    open("public", {{"C2", 0}, {"PRIVATE", 0}});
    open("friends", {{"C2", 1}, {"PRIVATE", 1}});
    // Here C2 is the text "1" and there is no PRIVATE term, yet the table must stay as hidden as
    // the one with the number.
    open("resumed", {{"C2", "1"}});
    Guest& outsider = rig.signIn();
    for (const std::string filter : {"", "C2 = 1", "C2 >= 0"}) {
        outsider.rooms.requestRoomList({"myLobby", filter});
        EXPECT_EQ(rig.hear(outsider), Diary{filter == "C2 = 1" ? "list" : "list public"}) << filter;
        // Spreads the searches out, since the server answers only a few in quick succession.
        runFor(rig, 300ms);
    }
    outsider.rooms.joinRandomRoom({"myLobby", "C2 = 1"});
    EXPECT_EQ(rig.hear(outsider), Diary{"randomFailed NoMatch"});
    outsider.rooms.joinRoom("friends");
    EXPECT_EQ(rig.hear(outsider), Diary{"joined"});
}

TEST(Rooms, ListsStayShortAndSearchesFew) {
    Rig rig({});
    for (int room = 0; room < 12; ++room) {
        wire::RoomOptions bulky{.maxPlayers = 4, .lobby = "bulky"};
        // Every property is as long as allowed and is listed, so that the size of the answer and
        // not the number of rooms sets the limit.
        for (int key = 0; key < 16; ++key) {
            bulky.properties.emplace(fmt::format("K{}", key), std::string(wire::maxPropertyBytes, 'x'));
            bulky.listedProperties.push_back(fmt::format("K{}", key));
        }
        rig.signIn().rooms.createRoom(fmt::format("bulky{}", room), bulky);
    }
    Guest& searcher = rig.signIn();
    searcher.rooms.requestRoomList({"bulky"});
    rig.hear(searcher);
    std::size_t bytes = 0;
    for (const auto& listing : searcher.listings) bytes += wire::toJson(wire::encode(listing)).size();
    // An empty list would pass the size check without proving anything.
    EXPECT_GT(searcher.listings.size(), 0U);
    EXPECT_LE(bytes, 32U * 1024) << searcher.listings.size() << " rooms listed";

    // No bulky room has a C0, so these lists are empty in any case. The random join that follows
    // shows that the allowance is spent, and the one after a second's pause that it comes back.
    for (int search = 1; search < 5; ++search) searcher.rooms.requestRoomList({"bulky", "C0 = 1"});
    EXPECT_EQ(rig.hear(searcher, 4), Diary(4, "list")) << "three more in the first second";
    searcher.rooms.joinRandomRoom({"bulky"});
    EXPECT_EQ(rig.hear(searcher), Diary{"randomFailed TooMany"});
    runFor(rig, 1s);
    searcher.rooms.joinRandomRoom({"bulky"});
    EXPECT_EQ(rig.hear(searcher), Diary{"joined"});
}

TEST(Chat, AnAccountHasOnlySoManyLinks) {
    Rig rig({});
    const Account account = rig.newAccount();
    const auto connects = [&] {
        Guest& device = rig.addGuest();
        device.chat.connect(account.ticket);
        runFor(rig, 100ms);
        return device.chat.isConnected();
    };
    // The rig keeps every device, so the earlier links stay open and count. The assertion stops
    // the test if the allowance ends too soon.
    for (std::size_t i = 0; i < server::ChatService::maxLinksPerAccount; ++i) ASSERT_TRUE(connects());
    EXPECT_FALSE(connects());
}

/// A line whose far end is the test.
struct ScriptedLink final : Link {
    // Opening drops whatever was still queued, so the same link can serve one connection after
    // another.
    void open() override { events = {{Event::Kind::Opened}}; }
    // Only the latest message is kept. Text that is not JSON makes value() throw and fails the
    // test.
    void send(std::string message) override { lastSent = wire::parseJson(message).value(); }
    void close() override { events.clear(); }
    std::optional<Event> poll() override {
        if (events.empty()) return std::nullopt;
        const Event event = events.front();
        events.pop_front();
        return event;
    }
    void say(const wire::Value& message) { events.push_back({Event::Kind::Message, wire::toJson(message)}); }

    std::deque<Event> events;
    wire::Value lastSent;
};

TEST(Rooms, ClientMeasuresItsPingAndGivesUpOnAMuteOrSenselessServer) {
    Guest guest(std::make_unique<ScriptedLink>(), std::make_unique<ScriptedLink>());
    auto& server = static_cast<ScriptedLink&>(*guest.roomLink);
    const auto connect = [&] {
        guest.rooms.connect("1");
        guest.update(0ms);
        server.say(wire::message("welcome"));
        // The client says hello in the frame before, so the 30 ms until it reads the welcome are
        // its first measured ping.
        guest.update(30ms);
    };
    connect();
    EXPECT_EQ(guest.rooms.ping(), 30ms);
    guest.update(wire::pingInterval);
    // The pong carries back the t of the ping just sent. The 801 ms of the next frame then become
    // the measured time.
    server.say(wire::message("pong", {{"t", server.lastSent["t"]}}));
    guest.update(801ms);
    EXPECT_EQ(guest.rooms.ping(), 801ms);

    guest.update(wire::pingInterval);
    // This ping gets no pong, which ends the connection: "disconnected". The next connection gets
    // no welcome for ten seconds: "connectionFailed".
    guest.update(5s);
    guest.rooms.connect("1");
    guest.update(10s);
    connect();
    guest.rooms.joinRoom("table");
    server.say(wire::message("joined", {{"actor", 1}, {"room", "nonsense"}}));
    // No time passes in these frames, so the disconnection comes from the senseless room and not
    // from a deadline.
    guest.update(0ms);
    guest.update(0ms);
    EXPECT_EQ(guest.diary, (Diary{"master", "disconnected", "connectionFailed", "master", "disconnected"}));
}

TEST(Rooms, ClientTakesSeatsOnlyFromTheMastersAccount) {
    Guest guest(std::make_unique<ScriptedLink>(), std::make_unique<ScriptedLink>());
    auto& server = static_cast<ScriptedLink&>(*guest.roomLink);
    guest.rooms.connect("1");
    guest.update(0ms);
    server.say(wire::message("welcome"));
    guest.update(0ms);
    guest.rooms.joinRoom("table");
    const auto player = [](int actor, const char* name) {
        return Value::Object{{"actor", actor}, {"name", name}, {"properties", Value::Object{}}};
    };
    // Players 1 and 3 share a name, which marks them as one account. Player 1 is master, so 3 may
    // write seats as well, while 2 may not.
    const Value::Array players{player(1, "ada"), player(2, "bob"), player(3, "ada"), player(4, "me")};
    server.say(wire::message(
        "joined",
        {{"actor", 4},
         {"room", Value::Object{
                      {"name", "table"}, {"maxPlayers", 4}, {"properties", Value::Object{}}, {"players", players}}}}));
    guest.update(0ms);
    ASSERT_TRUE(guest.rooms.inRoom());
    for (const auto& [writer, seat, isTaken] : std::initializer_list<std::tuple<int, const char*, bool>>{
             {2, "FIRST_ID_SEAT1", false},
             {2, "SEAT1_DISPLAY_NAME", false},
             {2, "SEAT1_BC_COIN", true},
             {1, "FIRST_ID_SEAT1", true},
             {3, "SEAT2", true},  // the master's account, come back on a new link
         }) {
        // The value written is the writer's own number, so the check below tells whose write
        // stands: seat 1 refuses 2 and later takes 1.
        server.say(wire::message("setRoom", {{"actor", writer}, {"properties", Value::Object{{seat, writer}}}}));
        guest.update(0ms);
        EXPECT_EQ(guest.rooms.room()->property(seat) == writer, isTaken) << seat << " from " << writer;
    }
}

}  // namespace
}  // namespace vantorra::test
