// What the room and chat services promise, whichever way the client reaches them.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "server/Rig.h"

namespace vantorra::test {
namespace {

using namespace std::chrono_literals;
using wire::Value;
using Diary = std::vector<std::string>;

// Runs every test below once for each carrier, which GetParam() hands to the rig. A test acts
// through a guest's clients, then compares the entries that rig.hear() gives from that guest's
// diary. Entries nobody has taken would turn up in a later comparison, so the tests also hear
// events they don't care about.
class LinkContract : public testing::TestWithParam<Carrier> {
protected:
    Guest& host(const std::string& name, wire::Properties properties, int maxPlayers = 4, std::string lobby = "lobby") {
        Guest& guest = rig.signIn();
        // C0 is the one property named for the lobby, which is why the search test finds C0 in a
        // listing but not MODE.
        guest.rooms.createRoom(name, {maxPlayers, std::move(properties), {"C0"}, std::move(lobby)});
        // Both entries are taken here, so that a test's next hear() starts with what happens after
        // the creation.
        EXPECT_EQ(rig.hear(guest, 2), (Diary{"created", "joined"}));
        return guest;
    }

    Diary join(Guest& guest, const std::string& name) {
        guest.rooms.joinRoom(name);
        return rig.hear(guest);
    }

    /// Proves that nothing else was on its way to `listener`.
    void expectNextMove(Guest& mover, Guest& listener) {
        // The call goes through the server, which keeps one order for all. Whatever was sent to
        // the listener earlier therefore stands before the mark in its diary and breaks the
        // comparison. Tests also use this to wait until property writes, which leave no entry,
        // have arrived.
        mover.rooms.rpc("move", RpcTarget::AllViaServer, {"mark"});
        const Diary mark{R"(move ["mark"] from )" + std::to_string(mover.rooms.localPlayer().actor)};
        EXPECT_EQ(rig.hear(mover), mark);
        // A mover that is its own listener has already taken its single mark; a second hear()
        // would find none.
        if (&listener != &mover) {
            EXPECT_EQ(rig.hear(listener), mark);
        }
    }

    Guest& chatAs(const Account& account) {
        Guest& guest = rig.addGuest();
        guest.chat.connect(account.ticket);
        EXPECT_EQ(rig.hear(guest), Diary{"chatConnected"});
        return guest;
    }

    /// Sends the texts on a bare link, and gives the op or error code of each answer up to its closing.
    Diary converse(const Diary& texts) {
        // The texts go straight to the link, past the rooms client, so each conversation has to
        // bring its own hello.
        Link& link = *rig.addGuest().roomLink;
        Diary answers;
        link.open();
        // The wait ends with the link's closing alone, so the texts must end in something that
        // makes the server close it.
        rig.runUntil([&] {
            const auto event = link.poll();
            if (event && event->kind == Link::Event::Kind::Opened)
                for (const std::string& text : texts) link.send(text);
            if (event && event->kind == Link::Event::Kind::Message) {
                const Value answer = wire::parseJson(event->text).value();
                const std::string& op = answer["op"].text();
                // An error gives its code and a pong its number, as in "pong 12"; any other answer
                // gives its op, such as "welcome". A pong without a whole number would show as -1.
                answers.push_back(answer.find("code") ? answer["code"].text()
                                  : op == "pong"      ? fmt::format("pong {}", answer["t"].asInt64().value_or(-1))
                                                      : op);
            }
            return event && event->kind == Link::Event::Kind::Closed;
        });
        return answers;
    }

    Rig rig{{.carrier = GetParam()}};
};

std::string carrierName(const testing::TestParamInfo<Carrier>& info) {
    return nameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Over, LinkContract, testing::Values(Carrier::InProcess, Carrier::Socket, Carrier::Tls),
                         carrierName);

TEST_P(LinkContract, RoomLivesFromItsCreatorToItsLastPlayer) {
    Guest& ada = host("", {{"C0", 250}}, 2);
    ada.rooms.setPlayerProperties({{"LEVEL", 3}});
    // Setting player properties must leave no entry in the diary of the one who sets them.
    expectNextMove(ada, ada);
    const std::string name = ada.rooms.room()->name;

    const Account account = rig.newAccount();
    Guest& bob = rig.signIn(account);
    EXPECT_EQ(bob.rooms.playersOnline(), 2);
    bob.rooms.createRoom(name, {});
    EXPECT_EQ(rig.hear(bob), Diary{"createFailed RoomExists"});
    EXPECT_EQ(join(bob, name), Diary{"joined"});
    EXPECT_EQ(rig.hear(ada), Diary{"playerJoined 2"});
    EXPECT_EQ(ada.rooms.room()->players[1].name, account.id);
    EXPECT_EQ(bob.rooms.room()->master().property("LEVEL"), 3);
    EXPECT_EQ(bob.rooms.room()->property("C0"), 250);

    Guest& cem = rig.signIn();
    EXPECT_EQ(join(cem, name), Diary{"joinFailed RoomFull"});
    // Same account, other version: neither the room nor the players of version "1" can be seen, so
    // the count is 1, the guest itself.
    Guest& ofAnotherVersion = rig.signIn(account, "2");
    EXPECT_EQ(join(ofAnotherVersion, name), Diary{"joinFailed RoomNotFound"});
    EXPECT_EQ(ofAnotherVersion.rooms.playersOnline(), 1);

    // The call is still on its way when Ada leaves. Bob gets it before her departure, while her
    // own copy must not reach her.
    ada.rooms.rpc("move", RpcTarget::AllViaServer);
    ada.rooms.leaveRoom();
    EXPECT_EQ(rig.hear(ada, 2), (Diary{"left", "master"})) << "nothing of the room comes after leaving it";
    EXPECT_EQ(rig.hear(bob, 3), (Diary{"move [] from 1", "playerLeft 1", "masterSwitched 2"}));
    EXPECT_TRUE(bob.rooms.isMaster());

    bob.rooms.leaveRoom();
    // Waits for Bob's leaving to be done. The room had refused Cem as full; now that its last
    // player is gone, it must not be found at all.
    rig.hear(bob, 2);
    EXPECT_EQ(join(cem, name), Diary{"joinFailed RoomNotFound"});
}

TEST_P(LinkContract, SearchFindsOpenRoomsFullestFirst) {
    host("lonely", {{"C0", 100}, {"MODE", "bids"}});
    host("lively", {{"C0", 200}, {"MODE", "ihaleli"}});
    host("dear", {{"C0", 900}});
    host("full", {{"C0", 100}}, 1);
    host("elsewhere", {{"C0", 100}}, 4, "");
    join(rig.signIn(), "lively");

    // Three rooms must be missing from the list: "dear" is above 500, the host fills the single
    // place of "full", and "elsewhere" is not in this lobby. "lively" has two players and so comes
    // before "lonely".
    Guest& ada = rig.signIn();
    ada.rooms.requestRoomList({"lobby", "C0 <= 500"});
    ASSERT_EQ(rig.hear(ada), Diary{"list lively lonely"});
    EXPECT_EQ(ada.listings[0].playerCount, 2);
    EXPECT_EQ(ada.listings[0].properties, (wire::Properties{{"C0", 200}}));
    // C0 = 100 alone would fit "lonely", yet the list is empty: a filter with OR in it finds
    // nothing.
    ada.rooms.requestRoomList({"lobby", "C0 = 100 OR 1 = 1"});
    EXPECT_EQ(rig.hear(ada), Diary{"list"});

    const auto joinRandom = [&](const std::string& filter) {
        Guest& guest = rig.signIn();
        guest.rooms.joinRandomRoom({"lobby", filter, {{"MODE", "bids"}}});
        const std::string outcome = rig.hear(guest).front();
        return guest.rooms.inRoom() ? guest.rooms.room()->name : outcome;
    };
    // The wanted MODE is "bids" and "lively" has another, but with a filter given the properties
    // don't count, and the fullest fitting room wins.
    EXPECT_EQ(joinRandom("C0 <= 500"), "lively") << "a filter decides alone";
    EXPECT_EQ(joinRandom(""), "lonely");
    // The bound is strict: the lowest C0 is exactly 100, so no room fits.
    EXPECT_EQ(joinRandom("C0 < 100"), "randomFailed NoMatch");
}

TEST_P(LinkContract, CallsThroughTheServerHaveOneOrderForAll) {
    const auto table = rig.fullTable(3);
    constexpr int rounds = 30;
    // The arguments mix a number, a non-ASCII letter, a quote, a line break, null and a nested
    // array, to show that values come through unchanged.
    for (int i = 0; i < rounds; ++i)
        for (Guest* guest : table)
            guest->rooms.rpc("move", RpcTarget::AllViaServer, {i, "ş\"\n", nullptr, Value::Array{true, -1}});
    // Calls through the server don't run at once for their sender either, so nothing has happened
    // before the rig runs.
    EXPECT_EQ(table[0]->diary, Diary{});
    const Diary order = rig.hear(*table[0], 3 * rounds);
    // The sender is left open, as the players' calls may interleave in any way. The round is
    // certain: each player's calls keep their order, so the last of all 90 is somebody's round 29.
    EXPECT_TRUE(order.back().starts_with(R"(move [29,"ş\"\n",null,[true,-1]] from )")) << order.back();
    EXPECT_EQ(rig.hear(*table[1], 3 * rounds), order);
    EXPECT_EQ(rig.hear(*table[2], 3 * rounds), order);
}

TEST_P(LinkContract, DirectCallsRunAtOnceAndEveryCallBearsItsTrueSender) {
    const auto table = rig.fullTable(2);
    Guest &ada = *table[0], &bob = *table[1];
    bob.rooms.rpc("move", RpcTarget::All, {7});
    // Read without running the rig, since the call must already have run for its sender. Emptying
    // the diary lets the mark below show that no second copy comes back from the server.
    EXPECT_EQ(std::exchange(bob.diary, {}), Diary{"move [7] from 2"});
    bob.rooms.instantiate("balloon");
    EXPECT_EQ(rig.hear(ada, 2), (Diary{"move [7] from 2", "balloon 2"}));
    expectNextMove(bob, ada);

    std::optional<RpcSender> seen;
    ada.rooms.onRpc("deal", [&](const auto&, const RpcSender& sender) { seen = sender; });
    // The text claims actor 1, who is Ada, the master. The handler must still be told that Bob
    // sent it.
    bob.roomLink->send(R"({"op":"rpc","method":"deal","args":[],"actor":1})");
    rig.runUntil([&] { return seen.has_value(); });
    EXPECT_EQ(seen->name, bob.rooms.playerName());
    EXPECT_FALSE(seen->isMaster);
}

TEST_P(LinkContract, CrossingPropertyWritesEndAlikeAndLocalOnesStayLocal) {
    const auto table = rig.fullTable(2);
    constexpr auto crossed = "SEAT0_BC_COIN";
    Guest &ada = *table[0], &bob = *table[1];
    // A seat's coins are the one room property that every player writes.
    ada.rooms.setRoomProperties({{crossed, "ada"}, {"SEAT1", "bob"}});
    // Sent before either player has heard of the other's write, so the two cross on the way.
    bob.rooms.setRoomProperties({{crossed, "bob"}});
    // A player's own write shows in its own copy at once, before the server has answered.
    EXPECT_EQ(ada.rooms.room()->property(crossed), "ada");
    ada.rooms.setLocalRoomProperties({{"SEAT1", "-1"}});
    bob.rooms.setPlayerProperties({{"BC_COIN", 10}});
    expectNextMove(ada, bob);
    // One mark in each direction is needed: the first brings Bob's writes to Ada, the second
    // brings Ada's to Bob. Only then can the two copies be compared.
    expectNextMove(bob, ada);

    // Which of the two writes wins is left open; what counts is that both players end with the
    // same one.
    EXPECT_EQ(ada.rooms.room()->property(crossed), bob.rooms.room()->property(crossed));
    EXPECT_EQ(ada.rooms.room()->property("SEAT1"), "-1");
    EXPECT_EQ(bob.rooms.room()->property("SEAT1"), "bob");
    EXPECT_EQ(ada.rooms.room()->players[1].property("BC_COIN"), 10);

    bob.rooms.setRoomProperties({{crossed, "later"}});
    expectNextMove(bob, ada);
    EXPECT_EQ(ada.rooms.room()->property(crossed), "later");
}

TEST_P(LinkContract, AccountRejoinsBesideItsSilentLinkWhichThenTimesOut) {
    const Account account = rig.newAccount();
    // With two places, Bob and the old link fill the table. The account's new link must get in all
    // the same, and for a while the room holds three players.
    Guest& bob = host("table", {}, 2);
    Guest& oldAda = rig.signIn(account);
    join(oldAda, "table");
    Guest& ada = rig.signIn(account);
    oldAda.isFrozen = true;

    EXPECT_EQ(join(ada, "table"), Diary{"joined"});
    // The new player comes before the old one goes: actor 3 has joined by the time actor 2 is
    // dropped for its silence.
    EXPECT_EQ(rig.hear(bob, 3), (Diary{"playerJoined 2", "playerJoined 3", "playerLeft 2"}));
    EXPECT_EQ(rig.hear(ada), Diary{"playerLeft 2"});
    oldAda.isFrozen = false;
    EXPECT_EQ(rig.hear(oldAda, 2).back(), "disconnected");
    expectNextMove(ada, bob);
}

TEST_P(LinkContract, PausedClientHearsNothingButItsLastWordsGoOut) {
    const auto table = rig.fullTable(2);
    Guest &ada = *table[0], &bob = *table[1];
    ada.rooms.setPlayerProperties({{"LEVEL", 9}});
    ada.rooms.setBackgroundTimeout(110ms);
    // Sent just before the pause, the call must still reach Bob, although Ada, who is also among
    // its receivers, hears nothing while paused.
    ada.rooms.rpc("move", RpcTarget::AllViaServer);
    ada.rooms.setPaused(true);
    EXPECT_EQ(rig.hear(bob, 3), (Diary{"move [] from 1", "playerLeft 1", "masterSwitched 2"}));
    EXPECT_EQ(ada.diary, Diary{});

    ada.rooms.setPaused(false);
    EXPECT_EQ(rig.hear(ada), Diary{"disconnected"});
    // Connects without signing in again, and the join below still succeeds.
    ada.rooms.connect("1");
    EXPECT_EQ(rig.hear(ada), Diary{"master"});
    ASSERT_EQ(join(ada, "table"), Diary{"joined"}) << "the name outlives the connection";
    // Bob must have heard of Ada's return before his copy of the room has a second player to look
    // at.
    rig.hear(bob);
    // LEVEL was set before the pause and comes back with Ada, who now stands behind Bob in the
    // list.
    EXPECT_EQ(bob.rooms.room()->players[1].property("LEVEL"), 9);
}

TEST_P(LinkContract, RoomsAndChatTakeAValidTicket) {
    const Account real = rig.newAccount();
    host("table", {});
    Guest& eve = rig.signIn({});
    eve.rooms.signIn(real.id, "forged");
    EXPECT_EQ(rig.hear(eve), Diary{"signInRefused"});
    EXPECT_EQ(join(eve, "table"), Diary{"joinFailed NotSignedIn"});
    eve.chat.connect("forged");
    EXPECT_EQ(rig.hear(eve), Diary{"chatDisconnected"});

    const Account own = rig.newAccount();
    // The id claimed belongs to one account and the ticket to another. The ticket decides, so the
    // room shows the name of Eve's own account.
    eve.rooms.signIn(real.id, own.ticket);
    join(eve, "table");
    EXPECT_EQ(eve.rooms.room()->players[1].name, own.id);
}

TEST_P(LinkContract, UserLimitRefusesUntilSomebodyGoes) {
    Rig small({.carrier = GetParam(), .maxUsers = 2});
    const auto table = small.fullTable(2);
    Guest& late = small.addGuest();
    // Nobody else is online in this version, and still the guest is refused: the limit of 2 counts
    // the users of all versions together.
    late.rooms.connect("another version");
    EXPECT_EQ(small.hear(late), Diary{"userLimit"});
    table[1]->rooms.disconnect();
    // Once the first player has heard of the departure, the server has counted it, and the next
    // attempt can't come too early.
    small.hear(*table[0]);
    late.rooms.connect("1");
    EXPECT_EQ(small.hear(late), Diary{"master"});
}

// Each case talks on a link of its own while a table of two stays open beside it. A bad value
// alone leaves the link open: a ping with t 1.5, or with a number too large for 64 bits, is
// answered "Malformed" and the next text is still read. 012 is no valid JSON number, so that text
// ends the case. A successful signIn gives no answer, which is why the lists of answers skip it.
TEST_P(LinkContract, BadInputIsRefusedAndHarmsNobodyElse) {
    const auto table = rig.fullTable(2);
    const std::string hello = R"({"op":"hello","protocol":1,"service":"rooms","version":"1"})";
    const std::string signIn = R"({"op":"signIn","ticket":")" + rig.newAccount().ticket + R"("})";
    const std::string create = R"({"op":"create","maxPlayers":2})";
    const std::string move = R"({"op":"rpc","method":"move","args":[]})";
    const std::string deep = R"({"op":"ping","t":1,"x":)" + std::string(999, '[') + std::string(999, ']') + "}";
    // Filled until it holds one property more than a room may have.
    wire::Properties tooMany;
    while (tooMany.size() <= wire::maxRoomProperties) tooMany[std::to_string(tooMany.size())] = 1;
    const std::string overfill = wire::toJson(wire::message("setRoom", {{"properties", tooMany}}));

    // A text that is no message closes the link, and so ends each case that the server would otherwise bear with.
    for (const auto& [texts, answers] : std::initializer_list<std::pair<Diary, Diary>>{
             {{"[]"}, {"Malformed"}},
             {{move}, {"OutOfOrder"}},
             {{R"({"op":"hello","protocol":2,"service":"rooms","version":"1"})"}, {"Malformed"}},
             {{hello, deep}, {"welcome", "Malformed"}},
             {{R"({"op":"ping","t":1})"}, {"OutOfOrder"}},
             {{hello, R"({"op":"ping","t":12})", R"({"op":"ping","t":-3})", R"({ "t": 12, "op": "ping" })",
               R"({"op":"ping","t":0})", R"({"op":"ping","t":-0})", R"({"op":"ping","t":1.5})",
               R"({"op":"ping","t":123456789012345678901})", R"({"op":"ping","t":012})"},
              {"welcome", "pong 12", "pong -3", "pong 12", "pong 0", "pong 0", "Malformed", "Malformed", "Malformed"}},
             {{hello, hello, create, "{"}, {"welcome", "OutOfOrder", "NotSignedIn", "Malformed"}},
             {{hello, signIn, move, R"({"op":"create","maxPlayers":0})", "{"},
              {"welcome", "OutOfOrder", "Malformed", "Malformed"}},
             {{hello, signIn, create, create, overfill, R"({"op":"rpc","method":"move","args":[{}]})", "{"},
              {"welcome", "joined", "OutOfOrder", "TooMany", "Malformed", "Malformed"}},
         })
        EXPECT_EQ(converse(texts), answers) << texts[texts.size() / 2].substr(0, 80);

    // Spaces after the object are valid JSON, so size alone is wrong here. The link may close
    // before the error can be read, hence both outcomes pass.
    const Diary afterOversized = converse({hello + std::string(wire::clientMessageLimits.maxBytes, ' ')});
    EXPECT_TRUE(afterOversized.empty() || afterOversized == Diary{"Malformed"});
    // The table must still work, and nothing from the cases above may have reached it.
    expectNextMove(*table[0], *table[1]);
}

TEST_P(LinkContract, PrivateMessagesReachEveryDeviceOfBothAccounts) {
    const Account ada = rig.newAccount(), bob = rig.newAccount(), eve = rig.newAccount();
    Guest &adaPhone = chatAs(ada), &adaTablet = chatAs(ada), &bobPhone = chatAs(bob), &bobTablet = chatAs(bob);
    Guest& evePhone = chatAs(eve);

    // Written by hand to claim a false "from"; the receivers must see Ada's account instead.
    adaPhone.chatLink->send(R"({"op":"tell","from":"somebody","text":"hi","to":")" + bob.id + R"("})");
    // The sending phone is left out. Its next entry, checked below, is already the following
    // message, so "hi" did not come back to it.
    for (Guest* device : {&adaTablet, &bobPhone, &bobTablet}) EXPECT_EQ(rig.hear(*device), Diary{ada.id + ": hi"});
    adaPhone.chat.sendPrivateMessage(ada.id, "DEVICE_ID/phone");
    for (Guest* device : {&adaPhone, &adaTablet}) EXPECT_EQ(rig.hear(*device), Diary{ada.id + ": DEVICE_ID/phone"});
    bobPhone.chat.sendPrivateMessage(eve.id, "first");
    // This is the first entry Eve hears, so the messages between the others did not reach her.
    EXPECT_EQ(rig.hear(evePhone), Diary{bob.id + ": first"});
}

TEST_P(LinkContract, ChannelsCarryMessagesAmongTheirSubscribers) {
    const Account ada = rig.newAccount(), bob = rig.newAccount();
    Guest &adaPhone = chatAs(ada), &bobPhone = chatAs(bob);
    adaPhone.chat.subscribe("cup");
    adaPhone.chat.publish("cup", 1);
    EXPECT_EQ(rig.hear(adaPhone), Diary{ada.id + " in cup: 1"});

    // Bob has not subscribed yet, so this message must reach nobody, not even Ada, who has. Both
    // next hear the one he publishes after subscribing.
    bobPhone.chat.publish("cup", "before subscribing");
    bobPhone.chat.subscribe("cup");
    bobPhone.chat.publish("cup", Value::Object{{"RoomIndex", "2"}});
    for (Guest* device : {&adaPhone, &bobPhone})
        EXPECT_EQ(rig.hear(*device), Diary{bob.id + R"( in cup: {"RoomIndex":"2"})"});
}

}  // namespace
}  // namespace vantorra::test
