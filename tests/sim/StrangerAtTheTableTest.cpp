/*
 * Drives a bare room link beside the real clients, to check that the server refuses what should
 * not be allowed to touch another player's table. The stranger logs in over HTTP, signs in on the
 * link with the ticket from that answer, then sends single operations and reads the refusals. One
 * test does so while the table is open, the other while its player is away, and both then look at
 * the table through the real clients.
 */
#include <optional>

#include <gtest/gtest.h>

#include "app/Client.h"
#include "support/TwoPlayers.h"
#include "wire/Backend.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

using wire::Value;

/// A room link of the world's server, driven by the test as no honest game would drive it.
class Stranger {
public:
    // The login must be answered before the link can sign in, since signIn carries its
    // SessionTicket. The constructor therefore moves the world's time on, for everybody in it.
    explicit Stranger(sim::World& world) : world_(world), link_(world.server().makeLink("far")) {
        const auto http = world.server().makeHttp();
        std::optional<wire::HttpResponse> answer;
        http->send({.method = "POST",
                    .url = std::string(wire::path::login),
                    .body = wire::toJson(
                        Value::Object{{"Kind", "AndroidDevice"}, {"Identity", "stranger"}, {"CreateAccount", true}}),
                    .peerAddress = "far"},
                   [&](wire::HttpResponse response) { answer = std::move(response); });
        // The callback fills the answer during poll(), so the condition polls first and looks
        // afterwards.
        EXPECT_TRUE(world.runUntil([&] { return http->poll(), answer.has_value(); }));
        link_->open();
        send(Value::Object{{"op", "hello"}, {"protocol", 1}, {"service", "rooms"}, {"version", "VantorraProServer"}});
        send(Value::Object{{"op", "signIn"}, {"ticket", wire::parseJson(answer->body).value()["SessionTicket"]}});
    }

    /// The code of a refusal, or "joined", or empty; what the table says meanwhile goes unheard.
    std::string send(const Value& message) {
        link_->send(wire::toJson(message));
        world_.runFor(std::chrono::milliseconds(200));
        std::string heard;
        // Drains all that has arrived. Other events are passed over, text that does not parse
        // counts as null, and if several replies match, the last one is returned.
        while (const auto event = link_->poll()) {
            const Value answer = wire::parseJson(event->text).value_or(nullptr);
            if (answer["op"] == "error" || answer["op"] == "joined")
                heard = answer["op"] == "error" ? answer["code"].text() : "joined";
        }
        return heard;
    }

private:
    sim::World& world_;
    std::unique_ptr<Link> link_;
};

struct StrangerAtTheTable : TwoPlayers {};

TEST_F(StrangerAtTheTable, WhoPassesByCannotRewriteTheTermsThatQuickPlayFindsATableBy) {
    sim::playNow(ada, GameMode::Ihaleli);
    // A copy, not a reference: it keeps the terms as they stood before the stranger came, for the
    // comparison at the end.
    const wire::Room table = *ada.client().rooms.room();
    Stranger stranger(world);
    // The refusals below should meet a member of the room who is not its master, so the test stops
    // here if joining failed.
    ASSERT_EQ(stranger.send(Value::Object{{"op", "join"}, {"name", table.name}}), "joined");
    for (const char* key : {"C0", "C1", "C3", "FINISH_NUM"})
        EXPECT_EQ(stranger.send(Value::Object{{"op", "setRoom"}, {"properties", Value::Object{{key, 0}}}}), "NotMaster")
            << key;
    // Gives the seat back before the second player looks for a table.
    stranger.send(Value::Object{{"op", "leave"}});

    sim::playNow(can, GameMode::Ihaleli);
    EXPECT_EQ(can.client().rooms.room()->name, table.name) << "he finds her table as she made it";
    for (const char* key : {"C0", "C1", "C2", "C3", "FINISH_NUM"})
        EXPECT_EQ(can.client().rooms.room()->property(key), table.property(key)) << key;
}

TEST_F(StrangerAtTheTable, CannotTakeTheNameOfATableWhosePlayerIsComingBack) {
    sim::playNow(ada, GameMode::Ihaleli);
    ada.tap("StartGameButton");
    ASSERT_TRUE(world.runUntil([&] { return ada.client().table.status() && ada.client().table.status()->isOwnMove; }));
    const std::string table = ada.client().rooms.room()->name;
    ada.kill();
    world.runFor(std::chrono::seconds(10));

    Stranger stranger(world);
    // The refusal shows that the room outlives the connection of its one player, ten seconds after
    // she was killed.
    EXPECT_EQ(stranger.send(Value::Object{{"op", "create"}, {"name", table}, {"maxPlayers", 4}}), "RoomExists");
    // The stranger was refused the room and is in none, so its answer is not checked. What counts
    // is the room that the player finds on her return.
    stranger.send(Value::Object{{"op", "setRoom"}, {"properties", Value::Object{{"FIRST_ID_SEAT0", adaId}}}});

    ada.launch();
    // The relaunched game may log in by itself. If it has not done so within two seconds, the test
    // logs her in as a guest, and both ways must lead back to the room.
    if (world.runUntil([&] { return ada.client().account.profile.isLoggedIn(); }, std::chrono::seconds(2)))
        sim::waitForLogin(ada);
    else
        sim::logInAsGuest(ada);
    ASSERT_TRUE(world.runUntil([&] { return ada.client().rooms.inRoom(); })) << ada.describeScreen();
    const wire::Room& resumed = *ada.client().rooms.room();
    EXPECT_EQ(resumed.playerCount(), 1);
    EXPECT_EQ(resumed.master().name, adaId) << "she plays on alone, and not in a stranger's room";
    // Being in the room is not enough: the match must go on until it is her move again.
    EXPECT_TRUE(world.runUntil([&] { return ada.client().table.status() && ada.client().table.status()->isOwnMove; }));
}

}  // namespace
}  // namespace vantorra
