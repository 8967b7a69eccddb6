/*
 * Tests the limits the room service puts on its players: links per account and address, the size
 * of properties, failed joins, the names of closed rooms and the names players show. The fixture
 * runs a server in the test's own process on a manual clock, so time passes only when
 * `server.update` is called, as `newAccount` does while it waits for its login. Each `RoomLine` is
 * one link that sends a request and boils the replies down to a word, which the tests compare.
 * Lines stay open, and count against the limits, until they are taken out of `lines`.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/EmbeddedServer.h"
#include "server/rooms/RoomService.h"
#include "wire/Backend.h"
#include "wire/Json.h"
#include "wire/Rooms.h"

namespace vantorra {
namespace {

using namespace std::chrono_literals;
using wire::Value;

/// A room link from an address of the test's choosing, spoken to in its own JSON.
class RoomLine {
public:
    // The sign-in counts as accepted when nothing but a "welcome" comes back, which `ask` reports
    // as empty; a refusal leaves its code.
    RoomLine(EmbeddedServer& server, const std::string& address, const std::string& ticket)
        : link_(server.makeLink(address)) {
        link_->open();
        ask(Value::Object{{"op", "hello"}, {"protocol", 1}, {"service", "rooms"}, {"version", "1"}});
        signedIn_ = ask(Value::Object{{"op", "signIn"}, {"ticket", ticket}}).empty();
    }

    bool isSignedIn() const { return signedIn_; }

    /// The code of a refusal, "joined" or "created" for a room, or else the last answer's op; empty for none.
    std::string ask(const Value& request) {
        link_->send(wire::toJson(request));
        // Drains all that waits, and the last message wins, so news of other players that came
        // before the request is overwritten by its answer.
        std::string answer;
        while (const auto event = link_->poll()) {
            const Value message = wire::parseJson(event->text).value_or(nullptr);
            if (message["op"] == "error")
                answer = message["code"].text();
            else if (message["op"] == "joined")
                answer = message["created"] == true ? "created" : "joined";
            else if (message["op"] != "welcome")
                answer = message["op"].text();
        }
        return answer;
    }

    std::string join(const std::string& name) { return ask(Value::Object{{"op", "join"}, {"name", name}}); }
    std::string create(const std::string& name, Value::Object properties = {}) {
        return ask(Value::Object{{"op", "create"}, {"name", name}, {"maxPlayers", 4}, {"properties", properties}});
    }
    std::string leave() { return ask(Value::Object{{"op", "leave"}}); }

private:
    std::unique_ptr<Link> link_;
    bool signedIn_ = false;
};

class RoomGuards : public ::testing::Test {
protected:
    RoomGuards() : RoomGuards(server::CoreOptions{}) {}
    explicit RoomGuards(server::CoreOptions core) : server(clock, Log(), {.core = std::move(core), .seed = 1}) {}

    /// A new guest account's ticket.
    std::string newAccount() {
        std::optional<wire::HttpResponse> answer;
        http->send({.method = "POST",
                    .url = std::string(wire::path::login),
                    .body = wire::toJson(Value::Object{{"Kind", "AndroidDevice"},
                                                       {"Identity", fmt::format("device-{}", ++devices)},
                                                       {"CreateAccount", true}}),
                    .peerAddress = fmt::format("home-{}", devices)},
                   [&](wire::HttpResponse response) { answer = std::move(response); });
        while (!answer) {
            // Also moves the clock the guards go by, a millisecond a turn.
            server.update(1ms);
            http->poll();
        }
        return wire::parseJson(answer->body).value()["SessionTicket"].text();
    }

    // The reference stays good while more lines are added, as the vector holds pointers, but not
    // once the line is erased.
    RoomLine& line(const std::string& address, const std::string& ticket) {
        return *lines.emplace_back(std::make_unique<RoomLine>(server, address, ticket));
    }

    ManualClock clock{std::chrono::sys_days(std::chrono::year(2026) / 3 / 4)};
    EmbeddedServer server;
    std::unique_ptr<Http> http = server.makeHttp();
    int devices = 0;
    // Declared last and so destroyed first: the links close while the server is still there.
    std::vector<std::unique_ptr<RoomLine>> lines;
};

TEST_F(RoomGuards, AnAccountAndAnAddressHoldOnlySoManyLinks) {
    const std::string hoarder = newAccount();
    for (int link = 0; link < server::RoomService::maxLinksPerAccount; ++link)
        ASSERT_TRUE(line("far", hoarder).isSignedIn());
    EXPECT_FALSE(line("near", hoarder).isSignedIn()) << "from any address";
    // Destroying the oldest line closes its link. The refused one is still in `lines` but takes up
    // no place, or the next sign-in would fail.
    lines.erase(lines.begin());
    EXPECT_TRUE(line("near", hoarder).isSignedIn()) << "a closed link makes room";

    lines.clear();
    for (int link = 0; link < server::RoomService::defaultLinksPerAddress; ++link) {
        if (link % server::RoomService::maxLinksPerAccount == 0) newAccount();
        // A new account for each link keeps the limit per account out of play, so the refusal
        // further down can come from the address alone.
        ASSERT_TRUE(line("far", newAccount()).isSignedIn());
    }
    const std::string honest = newAccount();
    EXPECT_FALSE(line("far", honest).isSignedIn());
    EXPECT_TRUE(line("near", honest).isSignedIn());
    EXPECT_TRUE(line("", honest).isSignedIn()) << "inside the process there is no address";
}

/// A host whose players come from behind one address lets it sign in more.
class HostSetLinks : public RoomGuards {
protected:
    // Two more than the default, so the last sign-ins of the loop would be refused if the setting
    // were ignored.
    static constexpr int linksPerAddress = server::RoomService::defaultLinksPerAddress + 2;
    HostSetLinks() : RoomGuards({.linksPerAddress = linksPerAddress}) {}
};

TEST_F(HostSetLinks, AnAddressHoldsAsManyLinksAsTheHostSays) {
    for (int link = 0; link < linksPerAddress; ++link) ASSERT_TRUE(line("far", newAccount()).isSignedIn()) << link;
    EXPECT_FALSE(line("far", newAccount()).isSignedIn());
}

TEST_F(RoomGuards, PropertiesHoldOnlySoManyBytes) {
    RoomLine& player = line("home", newAccount());
    const auto filled = [](int keys, std::size_t bytes) {
        Value::Object properties;
        for (int key = 0; key < keys; ++key) properties.emplace(fmt::format("K{}", key), std::string(bytes, 'x'));
        return properties;
    };
    const auto setPlayer = [&](Value::Object properties) {
        return player.ask(Value::Object{{"op", "setPlayer"}, {"properties", std::move(properties)}});
    };
    // 8 values of 250 bytes make 2000, just under the 2048 allowed. Success brings no message
    // here, hence the empty answer.
    EXPECT_EQ(setPlayer(filled(8, 250)), "");
    EXPECT_EQ(setPlayer({{"K8", std::string(100, 'x')}}), "TooMany") << "past 2 KiB";
    // Replacing 250 bytes by a number and adding 100 leaves about 1850, so the limit is on what
    // the player would hold afterwards, not on the sum of what was sent.
    EXPECT_EQ(setPlayer({{"K0", 1}, {"K8", std::string(100, 'x')}}), "") << "a smaller value makes room";

    // 40 values of 240 bytes make 9600, past 8192. The refusal leaves the player outside any room,
    // free to create the next one.
    EXPECT_EQ(player.create("bulky", filled(40, 240)), "TooMany") << "past 8 KiB";
    EXPECT_EQ(player.create("table", filled(30, 250)), "created");
    const auto setRoom = [&](Value::Object properties) {
        return player.ask(Value::Object{{"op", "setRoom"}, {"properties", std::move(properties)}});
    };
    // The room starts with 7500 bytes in its values; these two bring it to 8000, and with the
    // short keys it still fits. One more value would make 8250.
    EXPECT_EQ(setRoom({{"K30", std::string(250, 'x')}, {"K31", std::string(250, 'x')}}), "roomSet");
    EXPECT_EQ(setRoom({{"K32", std::string(250, 'x')}}), "TooMany");
}

// Wrong guesses are counted per link, per account and per address. The test uses up one count
// after the other, each time with a fresh start on the narrower ones, to show that the wider one
// still holds.
TEST_F(RoomGuards, PrivateTablesAreNotFoundByTrying) {
    RoomLine& creator = line("home", newAccount());
    const std::string table = "creator_54321";
    ASSERT_EQ(creator.create(table, {{"C2", 1}, {"PRIVATE", 1}}), "created");
    const auto tries = [&](RoomLine& stranger, int times) {
        // Guesses start again at creator_10000 on each call, well short of the real number, so
        // none of them hits the table by chance.
        for (int guess = 0; guess < times; ++guess)
            if (stranger.join(fmt::format("creator_{}", 10'000 + guess)) != "RoomNotFound") return false;
        return true;
    };
    const std::string stranger = newAccount();
    RoomLine& first = line("far", stranger);
    ASSERT_TRUE(tries(first, server::RoomService::failedJoinsOfLink.atOnce));
    EXPECT_EQ(first.join(table), "TooMany") << "even for the right name, which would give it away";
    RoomLine& second = line("far", stranger);
    // The first link's tries count against the account as well, so ten fewer are made here.
    ASSERT_TRUE(tries(second, server::RoomService::failedJoinsOfAccount.atOnce - 10));
    EXPECT_EQ(line("far", stranger).join(table), "TooMany") << "a new link of the same account";
    // `spent` follows the address's count, which already includes the account's tries. Every
    // further ten come from a new account on a new link, so that neither of the narrower limits
    // steps in before the address's is used up.
    for (int spent = server::RoomService::failedJoinsOfAccount.atOnce;
         spent < server::RoomService::failedJoinsOfAddress.atOnce; spent += 10)
        ASSERT_TRUE(tries(line("far", newAccount()), 10));
    EXPECT_EQ(line("far", newAccount()).join(table), "TooMany") << "a new account at the same address";

    EXPECT_EQ(line("near", newAccount()).join(table), "joined") << "an invited friend elsewhere";
    // The first link is held back by its own count, its account's and its address's, so all three
    // must allow a try again after this time.
    server.update(server::RoomService::failedJoinsOfLink.refill);
    EXPECT_EQ(first.join(table), "joined") << "one more try in a while";
}

// The room closes once ada has left and bob's link is gone, yet its name stays taken for strangers
// while a player of it may return.
TEST_F(RoomGuards, AClosedTablesNameIsKeptForItsPlayers) {
    const std::string ada = newAccount(), bob = newAccount();
    RoomLine& adaLine = line("home", ada);
    RoomLine& bobLine = line("away", bob);
    ASSERT_EQ(adaLine.create("ada_12345"), "created");
    ASSERT_EQ(bobLine.join("ada_12345"), "joined");
    adaLine.leave();
    // `bobLine` refers to a destroyed object from here on; `adaLine` stays good, since erasing
    // moves only the pointers.
    lines.erase(lines.begin() + 1);  // bob's link is lost

    RoomLine& stranger = line("far", newAccount());
    EXPECT_EQ(stranger.create("ada_12345"), "RoomExists");
    EXPECT_EQ(stranger.create("ada_54321"), "created") << "another name is free";
    EXPECT_EQ(line("away", bob).create("ada_12345"), "created") << "a player comes back to his table";
    // The last line is the one bob has just come back on. He leaves so that the room is empty
    // again and the wait below can free its name.
    lines.back()->leave();

    server.update(31min);
    EXPECT_EQ(line("far", newAccount()).create("ada_12345"), "created") << "once nobody may come back";
}

// U+2800 is a blank Braille pattern and U+FFA0 a Hangul filler, both of which show as empty space;
// U+2028 breaks the line. Letters with accents and emoji must still pass.
TEST_F(RoomGuards, NamesShownToOthersMustDrawAndStandAlone) {
    RoomLine& player = line("home", newAccount());
    const auto setPlayer = [&](const char* key, const std::string& name) {
        return player.ask(Value::Object{{"op", "setPlayer"}, {"properties", Value::Object{{key, name}}}});
    };
    for (const char* key : {"DisplayName", "LABEL_DISPLAY_NAME"}) {
        EXPECT_EQ(setPlayer(key, "\u2800\u2800\u2800"), "Malformed") << key;
        EXPECT_EQ(setPlayer(key, "Ada\u2028King"), "Malformed") << key;
        EXPECT_EQ(setPlayer(key, "Ayşe Güneş"), "") << key;
        EXPECT_EQ(setPlayer(key, ""), "") << "no name yet";
    }
    // The same blank character is accepted under another key, so the check goes by the key and not
    // by the text alone.
    EXPECT_EQ(setPlayer("FACEBOOK_ID", "\u2800"), "") << "not a name";
    ASSERT_EQ(player.create("table"), "created");
    // Names of seats are room properties, so they need a room and go through `setRoom`, where
    // success is answered with "roomSet" rather than with silence.
    const auto setSeat = [&](const std::string& name) {
        return player.ask(
            Value::Object{{"op", "setRoom"}, {"properties", Value::Object{{"SEAT0_DISPLAY_NAME", name}}}});
    };
    EXPECT_EQ(setSeat("\uFFA0\uFFA0\uFFA0"), "Malformed");
    EXPECT_EQ(setSeat("Zoë 🎉"), "roomSet");
}

}  // namespace
}  // namespace vantorra
