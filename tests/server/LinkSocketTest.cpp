// What a link does over a real socket, plain and over TLS alike: its limits, and the frames that it takes and sends.

#include <atomic>
#include <numeric>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "server/RawLink.h"

namespace vantorra::test {
namespace {

using Diary = std::vector<std::string>;

class LinkOverSocket : public testing::TestWithParam<Carrier> {};

INSTANTIATE_TEST_SUITE_P(Over, LinkOverSocket, testing::Values(Carrier::Socket, Carrier::Tls),
                         [](const testing::TestParamInfo<Carrier>& info) { return nameOf(info.param); });

TEST_P(LinkOverSocket, LinkThatFloodsPingsAndNeverReadsIsDroppedAndTheServerServesOn) {
    // Dropped by the read budget, or once its pongs back up: with its writes waiting, in the second case for sure.
    for (const server::LinkLimits& limits :
         {server::LinkLimits{}, server::LinkLimits{.incomingBytesPerSecond = 1 << 30, .maxUnsentBytes = 64 * 1024}}) {
        Rig rig({.carrier = GetParam(), .limits = limits});
        {
            const RawLink flooder(rig, 4096);
            flooder.say(R"({"op":"hello","protocol":1,"service":"rooms","version":"1"})");
            // Megabytes of pongs, far more than the sockets hold; it returns once the server has dropped the link.
            flooder.ping(50'000, std::string(125, 'p'));
            rig.runUntil([&] { return flooder.isClosed(); });
        }
        EXPECT_EQ(rig.ask({.url = "/healthz"}).status, wire::status::ok);
    }
}

TEST_P(LinkOverSocket, ClientThatStopsReadingIsDropped) {
    Rig rig({.carrier = GetParam(), .limits = {.incomingBytesPerSecond = 1 << 30, .maxUnsentBytes = 64 * 1024}});
    const Account account = rig.newAccount();
    Guest& ada = rig.signIn();
    ada.rooms.createRoom("table", {});
    rig.hear(ada, 2);

    const RawLink deaf(rig);
    deaf.signIn(account.ticket);
    deaf.say(R"({"op":"join","name":"table"})");
    EXPECT_EQ(rig.hear(ada), Diary{"playerJoined 2"});
    rig.runUntil([&] {
        deaf.say(R"({"op":"ping","t":0})");  // so that it is not silence that ends it
        ada.rooms.rpc("flood", RpcTarget::All, {std::string(16'000, 'x')});
        return !ada.diary.empty();
    });
    EXPECT_EQ(ada.diary, Diary{"playerLeft 2"});
}

TEST_P(LinkOverSocket, BackedUpLinkGetsEveryFrameWholeAndInOrderWithItsPongBetween) {
    constexpr int moves = 400;  // megabytes, far more than the kernel's buffers hold
    Rig rig({.carrier = GetParam(), .limits = {.incomingBytesPerSecond = 1 << 30, .maxUnsentBytes = 64 << 20}});
    const Account account = rig.newAccount();
    Guest& ada = rig.signIn();
    ada.rooms.createRoom("table", {});
    rig.hear(ada, 2);

    const RawLink slow(rig, 4096);
    slow.signIn(account.ticket);
    slow.say(R"({"op":"join","name":"table"})");
    EXPECT_EQ(rig.hear(ada), Diary{"playerJoined 2"});
    // The slow link says it is there after each batch, as a client does, so that however long the moves take to send
    // and to read on a loaded machine the rooms do not drop it as silent.
    constexpr int batch = 50;
    int stamp = 0;
    const auto sayPing = [&] { slow.say(fmt::format(R"({{"op":"ping","t":{}}})", ++stamp)); };
    for (int move = 0; move < moves; ++move) {
        ada.rooms.rpc("move", RpcTarget::AllViaServer, {move, std::string(15'000, 'x')});
        if ((move + 1) % batch) continue;
        rig.hear(ada, batch);
        sayPing();
    }
    // Answered while the moves still wait for the socket: the pong must not land inside one of them.
    slow.say("hi", 9);

    std::vector<int> heard;
    int pongs = 0;
    while (std::ssize(heard) < moves || pongs == 0) {
        const auto frame = slow.hear();
        ASSERT_TRUE(frame) << "after " << heard.size() << " moves";
        if (frame->opcode == 0xA) {
            EXPECT_EQ(frame->payload, "hi");
            ++pongs;
            continue;
        }
        ASSERT_EQ(frame->opcode, 1);
        const wire::Value message = wire::parseJson(frame->payload).value_or(nullptr);
        ASSERT_TRUE(message.find("op")) << frame->payload.substr(0, 100);
        if (message["op"].text() != "rpc") continue;
        heard.push_back(message["args"][0].asInt().value_or(-1));
        if (std::ssize(heard) % batch == 0) sayPing();
    }
    std::vector<int> sent(moves);
    std::iota(sent.begin(), sent.end(), 0);
    EXPECT_EQ(heard, sent);
    EXPECT_EQ(pongs, 1);
}

TEST_P(LinkOverSocket, LinkTakesFramesThatCameWithItsRequestOrInPieces) {
    Rig rig({.carrier = GetParam()});
    const Account account = rig.newAccount();
    const std::string hello = R"({"op":"hello","protocol":1,"service":"rooms","version":"1"})";
    const std::string signIn = RawLink::frame(R"({"op":"signIn","ticket":")" + account.ticket + R"("})");
    const RawLink link(rig, 0, RawLink::frame(hello) + signIn.substr(0, 9));
    EXPECT_EQ(link.hearOp(), "welcome");
    link.write(signIn.substr(9));
    link.write(RawLink::frame(R"({"op":"create","maxPlayers":4,)", 1, false) + RawLink::frame("", 9) +
               RawLink::frame(R"("name":"table"})", 0));
    const auto pong = link.hear();
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->opcode, 0xA);
    EXPECT_EQ(link.hearOp(), "joined");
}

TEST_P(LinkOverSocket, PingsCountTowardTheReadLimit) {
    constexpr std::size_t budget = 16 * 1024;
    Rig rig({.carrier = GetParam(), .limits = {.incomingBytesPerSecond = budget}});
    const RawLink honest(rig), flooder(rig);
    for (const RawLink* link : {&honest, &flooder})
        link->say(R"({"op":"hello","protocol":1,"service":"rooms","version":"1"})");
    honest.ping(10);
    flooder.ping(1'000);  // some eight times what a second allows
    rig.runUntil([&] {
        for (const RawLink* link : {&honest, &flooder}) link->say(R"({"op":"ping","t":0})");
        return flooder.isClosed();
    });
    EXPECT_FALSE(honest.isClosed());
}

TEST_P(LinkOverSocket, PingsWithinTheBudgetOfEachSecondKeepALinkForAsLongAsItLasts) {
    constexpr std::size_t budget = 16 * 1024;  // as much for control frames as some 256 empty pings a second
    const auto late = std::make_shared<std::atomic<std::chrono::steady_clock::duration>>();
    Rig rig({.carrier = GetParam(), .limits = {.incomingBytesPerSecond = budget, .now = [late] {
                                                   return std::chrono::steady_clock::now() + late->load();
                                               }}});
    const RawLink link(rig);
    link.say(R"({"op":"hello","protocol":1,"service":"rooms","version":"1"})");
    ASSERT_EQ(link.hearOp(), "welcome");
    for (int second = 0; second < 10; ++second) {
        // Only control frames, as from a client that keeps its link alive: the pongs tell that they have been read.
        link.ping(200);
        for (int pong = 0; pong < 200; ++pong) ASSERT_TRUE(link.hear()) << "in second " << second;
        *late = late->load() + std::chrono::seconds(1);
    }
    EXPECT_FALSE(link.isClosed());
}

TEST_P(LinkOverSocket, GoodbyeIsEchoedWhenItsCodeMayBeSentAndAnsweredAsAFaultWhenNot) {
    Rig rig({.carrier = GetParam()});
    const std::string normal{"\x03\xE8", 2}, protocolError{"\x03\xEA", 2}, noCode{"\x03\xED", 2};
    for (const auto& [payload, answer] : std::initializer_list<std::pair<std::string, std::string>>{
             {normal + "bye", normal},
             {"", ""},
             {noCode, protocolError},
             {"\x03", protocolError},
         }) {
        const RawLink link(rig);
        link.say(payload, 8);
        const auto goodbye = link.hear();
        ASSERT_TRUE(goodbye) << testing::PrintToString(payload);
        EXPECT_EQ(goodbye->opcode, 8);
        EXPECT_EQ(goodbye->payload, answer) << testing::PrintToString(payload);
        EXPECT_FALSE(link.hear());  // and then the server closes
    }
}

}  // namespace
}  // namespace vantorra::test
