// Floods from hosts of their own, each standing on a loopback address of its own, and what the players see meanwhile.

#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>
#include <thread>

#include <arpa/inet.h>
#include <boost/asio/io_context.hpp>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>

#include "server/Core.h"
#include "server/RawLink.h"
#include "server/Rig.h"
#include "server/net/AddressKey.h"
#include "server/net/Lane.h"
#include "server/net/Server.h"
#include "wire/Backend.h"

namespace vantorra::test {
namespace {

using namespace std::chrono_literals;
using Diary = std::vector<std::string>;

const std::string hello = R"({"op":"hello","protocol":1,"service":"rooms","version":"1"})";
const std::string ping = R"({"op":"ping","t":0})";

/// One bare connection, from `from` to the server of `url`.
class Intruder {
public:
    Intruder(const std::string& url, const std::string& from) {
        const timeval patience{.tv_sec = 10, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        // The port is left to the connection, so that those of other hosts stay free to share it.
        const int late = 1;
        setsockopt(socket_, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late);
        sockaddr_in source{AF_INET, 0, {}};
        inet_pton(AF_INET, from.c_str(), &source.sin_addr);
        EXPECT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0) << from;
        // A server on every address of both kinds is reached at loopback too.
        const auto port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
        const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    }
    Intruder(const Intruder&) = delete;
    Intruder& operator=(const Intruder&) = delete;
    ~Intruder() { close(socket_); }

    void write(const std::string& bytes) const { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// True when the server took the upgrade.
    bool upgrade() const {
        write(RawLink::upgradeRequest);
        std::string answer;
        while (!answer.ends_with("\r\n\r\n") && answer.size() < 4096) {
            const std::string byte = read(1);
            if (byte.empty()) return false;
            answer += byte;
        }
        return answer.starts_with("HTTP/1.1 101");
    }

    void say(const std::string& text) const { write(RawLink::frame(text)); }

    /// The "op" of the next text frame; empty when the link has closed.
    std::string hearOp() const {
        const std::string head = read(2);
        if (head.size() < 2 || (head[0] & 0x0F) != 1) return "";
        std::size_t size = head[1] & 0x7F;
        if (size == 126) {
            const std::string length = read(2);
            size = static_cast<unsigned char>(length[0]) << 8 | static_cast<unsigned char>(length[1]);
        }
        return wire::parseJson(read(size)).value_or(nullptr)["op"].text();
    }

    /// All that the server says until it closes; none when it stays silent and open.
    std::optional<std::string> answer() const {
        std::string bytes;
        for (;;) {
            char part[4096];
            const ssize_t size = recv(socket_, part, sizeof part, 0);
            if (size > 0) {
                bytes.append(part, static_cast<std::size_t>(size));
                continue;
            }
            if (size < 0 && errno == EAGAIN) return std::nullopt;
            return bytes;
        }
    }

    /// True when the server says anything, false when it closes the connection or falls silent first.
    bool isAnswered() const { return !read(1).empty(); }

    /// Throws away what has come; true once the server has closed its end.
    bool isClosed() const {
        std::array<char, 4096> scrap{};
        ssize_t size = 0;
        while ((size = recv(socket_, scrap.data(), scrap.size(), MSG_DONTWAIT)) > 0) {
        }
        return size == 0 || errno != EAGAIN;
    }

private:
    /// Shorter only when the server closes or falls silent.
    std::string read(std::size_t size) const {
        std::string bytes(size, '\0');
        const ssize_t got = recv(socket_, bytes.data(), size, MSG_WAITALL);
        bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return bytes;
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

std::string healthCheck() {
    return "GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
}

/// Two players at one table, their links open before any flood.
struct Table {
    explicit Table(Rig& rig) : players(rig.fullTable(2)), ada(*players[0]), bob(*players[1]) {}

    /// Ada's move reaches Bob.
    void playOn(Rig& rig) const {
        ada.rooms.rpc("move", RpcTarget::All, {7});
        ada.diary.clear();
        EXPECT_EQ(rig.hear(bob), Diary{"move [7] from 1"});
    }

    std::vector<Guest*> players;
    Guest& ada;
    Guest& bob;
};

TEST(Floods, LinksThatNeverSignInAreFewForAnAddressAndSoonDropped) {
    Rig rig({.carrier = Carrier::Socket, .signInLimit = 500ms, .strangersPerAddress = 3});
    const Account account = rig.newAccount();
    const Table table(rig);

    std::deque<Intruder> strangers;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(strangers.emplace_back(rig.url(), "127.77.0.2").upgrade());
        strangers.back().say(hello);
        ASSERT_EQ(strangers.back().hearOp(), "welcome");
    }
    // One more is refused before it is a link at all.
    const Intruder oneTooMany(rig.url(), "127.77.0.2");
    EXPECT_FALSE(oneTooMany.upgrade());
    rig.runUntil([&] { return oneTooMany.isClosed(); });
    for (const Intruder& stranger : strangers) EXPECT_FALSE(stranger.isClosed());

    // Another address has places of its own, and a link that signs in keeps its own.
    const Intruder player(rig.url(), "127.77.0.3");
    ASSERT_TRUE(player.upgrade());
    player.say(hello);
    EXPECT_EQ(player.hearOp(), "welcome");
    player.say(R"({"op":"signIn","ticket":")" + account.ticket + R"("})");

    // Pinging keeps a stranger from falling silent, not from running out of time.
    int round = 0;
    rig.runUntil([&] {
        bool areAllClosed = true;
        for (const Intruder& stranger : strangers) {
            if (++round % 50 == 0) stranger.say(ping);
            areAllClosed = stranger.isClosed() && areAllClosed;
        }
        return areAllClosed;
    });
    player.say(ping);
    EXPECT_EQ(player.hearOp(), "pong");
    table.playOn(rig);
}

TEST(Floods, AnAddressHoldsItsShareOfTheConnectionsAndFewerOnceTheServerIsCrowded) {
    Rig rig({.carrier = Carrier::Socket,
             .limits = {.connectionsPerAddress = 6, .crowdedAt = 14, .crowdedConnectionsPerAddress = 2}});
    const Table table(rig);
    const auto isRefused = [&](const std::string& from) {
        const Intruder late(rig.url(), from);
        late.write(healthCheck());
        const auto answer = late.answer();
        EXPECT_TRUE(answer) << from;
        return answer == "";
    };

    std::deque<Intruder> held;
    for (int i = 0; i < 6; ++i) held.emplace_back(rig.url(), "127.77.0.2");
    EXPECT_TRUE(isRefused("127.77.0.2"));
    for (int i = 0; i < 6; ++i) held.emplace_back(rig.url(), "127.77.0.3");
    // Crowded now: a new host still gets in, but only so far.
    EXPECT_FALSE(isRefused("127.77.0.4"));
    for (int i = 0; i < 2; ++i) held.emplace_back(rig.url(), "127.77.0.5");
    EXPECT_TRUE(isRefused("127.77.0.5"));
    table.playOn(rig);

    held.clear();
    // The server hears of the closes on its own threads, a moment after they are made: each try gives it that moment.
    bool isStillRefused = true;
    for (int tries = 0; tries < 100 && isStillRefused; ++tries) isStillRefused = isRefused("127.77.0.2");
    EXPECT_FALSE(isStillRefused);
    EXPECT_EQ(rig.ask({.url = "/healthz"}).status, wire::status::ok);
}

TEST(Floods, AFullServerShedsItsOldestStrangersForNewConnectionsButNoPlayer) {
    constexpr std::size_t full = 8;
    Rig rig({.carrier = Carrier::Socket, .limits = {.crowdedAt = full, .fullAt = full}});
    const Table table(rig);

    // Each from a host of its own, and each within its host's share.
    std::deque<Intruder> strangers;
    const auto stranger = [&](int host) -> const Intruder& {
        const Intruder& newest = strangers.emplace_back(rig.url(), fmt::format("127.77.1.{}", host));
        EXPECT_TRUE(newest.upgrade());
        newest.say(hello);
        EXPECT_EQ(newest.hearOp(), "welcome");
        return newest;
    };
    for (int host = 1; host <= static_cast<int>(full); ++host) stranger(host);
    rig.runUntil([&] { return strangers.front().isClosed(); });
    EXPECT_FALSE(strangers.back().isClosed());

    const Intruder health(rig.url(), "127.77.2.1");
    health.write(healthCheck());
    EXPECT_TRUE(health.answer().value_or("").starts_with("HTTP/1.1 200"));
    EXPECT_FALSE(strangers.back().isClosed());
    table.playOn(rig);
}

TEST(Floods, BodiesThatNeverEndHoldLittleAndNotForLong) {
    constexpr std::size_t body = 40 * 1024;
    Rig rig({.carrier = Carrier::Socket,
             .limits = {.bodyBytesPerAddress = 64 * 1024, .bodyBytesInAll = 2 * body, .smallBodyBytes = 1024}});
    const Table table(rig);
    // Opened first, it may wait for its request's head for longer than a body of this size may take.
    const Intruder idle(rig.url(), "127.77.0.9");
    const std::string head = fmt::format(
        "POST /cloud/analytics HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: {}\r\n\r\n", body);

    // One address's budget takes one of these, everybody's two: in whatever order they come, two are turned away.
    std::deque<Intruder> stalled;
    for (const char* from : {"127.77.0.2", "127.77.0.2", "127.77.0.3", "127.77.0.4"})
        stalled.emplace_back(rig.url(), from).write(head + std::string(body - 1, ' '));
    // A small body gets through all the same.
    EXPECT_EQ(rig.ask(loginRequest("honest")).status, wire::status::ok);
    table.playOn(rig);

    int busy = 0, dropped = 0;
    for (const Intruder& intruder : stalled) {
        const auto answer = intruder.answer();
        ASSERT_TRUE(answer) << "still held";
        busy += answer->starts_with("HTTP/1.1 503");
        dropped += answer->empty();
    }
    EXPECT_EQ(busy, 2);
    EXPECT_EQ(dropped, 2);
    EXPECT_FALSE(idle.isClosed());

    const Intruder whole(rig.url(), "127.77.0.2");
    whole.write(head + std::string(body, ' '));
    const auto answer = whole.answer();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->starts_with("HTTP/1.1 ")) << *answer;
    EXPECT_FALSE(answer->starts_with("HTTP/1.1 503")) << *answer;
}

TEST(Floods, AHostIsItsIpv4AddressOrItsIpv6Network) {
    for (const auto& [address, key] : std::initializer_list<std::pair<const char*, const char*>>{
             {"192.0.2.7", "192.0.2.7"},
             {"::ffff:192.0.2.7", "192.0.2.7"},
             {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
             {"2001:db8:1:2:ffff::1", "2001:db8:1:2::/64"},
             {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
         })
        EXPECT_EQ(server::addressKey(boost::asio::ip::make_address(address)), key) << address;

    // Listening on both kinds, the server sees IPv4 peers as mapped into IPv6, and each is still a host of its own.
    server::Server server({.listen = "[::]:0", .limits = {.connectionsPerAddress = 1}});
    std::thread serving([&] { server.run(); });
    {
        const Intruder first(server.url(), "127.77.0.2");
        const Intruder other(server.url(), "127.77.0.3");
        other.write(healthCheck());
        EXPECT_TRUE(other.answer().value_or("").starts_with("HTTP/1.1 200"));
        const Intruder second(server.url(), "127.77.0.2");
        second.write(healthCheck());
        EXPECT_EQ(second.answer(), "");
    }
    server.stop();
    serving.join();
}

/// Its clock stands still, and nothing that it is asked to do later is needed here.
class StillHost final : public server::Host {
public:
    std::chrono::milliseconds uptime() const override { return {}; }
    std::chrono::system_clock::time_point now() const override { return {}; }
    void fillRandom(std::span<std::uint8_t> bytes) override { std::fill(bytes.begin(), bytes.end(), 1); }
    void runOnDisk(Job job) override { job(); }
    void runAside(Job job) override { job(); }
    void post(Job job) override { posted.push_back(std::move(job)); }
    void log(server::LogLevel, std::string_view) override {}

    std::vector<Job> posted;
};

TEST(Floods, ALinkIsReadNoFurtherThanItsShareOfTheCoresQueue) {
    constexpr std::size_t share = 1024;
    struct End final : server::LaneEnd {
        void send(const server::Outgoing& message) override {
            heard.push_back(wire::parseJson(*message).value_or(nullptr)["op"].text());
        }
        void close() override {}
        void readOn() override { ++readOns; }

        Diary heard;
        int readOns = 0;
    };
    boost::asio::io_context coreLoop, linkLoop;
    StillHost host;
    server::Core core(host, {.web = {.passwordCost = 1}});
    server::Gate gate(core, coreLoop);
    server::Lane lane(gate, linkLoop, share);
    const auto end = std::make_shared<End>();
    auto tie = lane.open(end, "192.0.2.1", {});

    ASSERT_TRUE(lane.pass(tie, hello));
    int pings = 1;
    for (; pings < 1'000 && lane.pass(tie, ping); ++pings) {
    }
    EXPECT_LT(pings * ping.size(), share);
    EXPECT_EQ(end->readOns, 0);

    // The link's thread hands its messages over, the core serves them, and the link's thread hears back.
    linkLoop.run();
    coreLoop.run();
    linkLoop.restart();
    linkLoop.run();
    EXPECT_EQ(end->readOns, 1);
    EXPECT_EQ(end->heard.size(), pings + 1);
    EXPECT_TRUE(lane.pass(tie, ping));

    lane.close(std::move(tie));
    coreLoop.restart();
    coreLoop.run();
}

TEST(Floods, ThePlayersMessagesAreServedBeforeThoseOfLinksThatHaveYetToSignIn) {
    struct End final : server::LaneEnd {
        End(Diary& heard, std::string who) : heard(heard), who(std::move(who)) {}
        void send(const server::Outgoing& message) override {
            heard.push_back(who + " " + wire::parseJson(*message).value_or(nullptr)["op"].text());
        }
        void close() override {}
        void readOn() override {}

        Diary& heard;
        const std::string who;
    };
    boost::asio::io_context coreLoop, linkLoop;
    StillHost host;
    server::Core core(host, {.web = {.passwordCost = 1}});
    server::Gate gate(core, coreLoop);
    server::Lane lane(gate, linkLoop, 1024 * 1024);
    const auto handOver = [&] {
        for (boost::asio::io_context* loop : {&linkLoop, &coreLoop, &linkLoop}) {
            loop->restart();
            loop->run();
        }
    };
    std::optional<wire::HttpResponse> login;
    core.web().handle(loginRequest("device-1"), [&](wire::HttpResponse answer) { login = std::move(answer); });
    while (!login && !host.posted.empty()) std::exchange(host.posted, {}).front()();
    ASSERT_TRUE(login);
    const std::string ticket = wire::parseJson(login->body).value_or(nullptr)["SessionTicket"].text();

    Diary heard;
    const auto playersEnd = std::make_shared<End>(heard, "player");
    const auto strangersEnd = std::make_shared<End>(heard, "stranger");
    auto player = lane.open(playersEnd, "192.0.2.1", {});
    lane.pass(player, hello);
    lane.pass(player, R"({"op":"signIn","ticket":")" + ticket + R"("})");
    handOver();
    EXPECT_EQ(heard, Diary{"player welcome"});

    // Handed to the core in one batch, the stranger's first.
    heard.clear();
    auto stranger = lane.open(strangersEnd, "192.0.2.2", {});
    lane.pass(stranger, hello);
    lane.pass(player, ping);
    handOver();
    EXPECT_EQ(heard, (Diary{"player pong", "stranger welcome"}));

    // A stranger's flood is served a round at a time, and the player's ping that comes meanwhile between two rounds.
    constexpr int flood = 4'000;
    heard.clear();
    for (int i = 0; i < flood; ++i) lane.pass(stranger, ping);
    linkLoop.restart();
    linkLoop.run();
    coreLoop.restart();
    coreLoop.run_one();
    lane.pass(player, ping);
    handOver();
    ASSERT_EQ(heard.size(), flood + 1);
    EXPECT_NE(std::ranges::find(heard, "player pong"), heard.end() - 1);
    EXPECT_NE(std::ranges::find(heard, "player pong"), heard.end());

    lane.close(std::move(stranger));
    lane.close(std::move(player));
    handOver();
}

TEST(Floods, ALinkHeldBackForTheCoreIsReadOnToItsLastMessage) {
    constexpr int pings = 300;
    Rig rig({.carrier = Carrier::Socket, .limits = {.maxWaitingBytes = 1}});
    const Table table(rig);
    const Intruder eager(rig.url(), "127.77.0.2");
    ASSERT_TRUE(eager.upgrade());
    eager.say(hello);
    EXPECT_EQ(eager.hearOp(), "welcome");
    std::string all;
    for (int i = 0; i < pings; ++i)
        all += std::string{'\x81', static_cast<char>(0x80 | ping.size())} + std::string(4, '\0') + ping;
    eager.write(all);
    for (int i = 0; i < pings; ++i) ASSERT_EQ(eager.hearOp(), "pong") << i;
    table.playOn(rig);
}

/// A TLS client's first message, after which a handshake waits for its second.
std::string firstFlight(SSL_CTX& context) {
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(&context), SSL_free);
    BIO* const out = BIO_new(BIO_s_mem());
    SSL_set_bio(tls.get(), BIO_new(BIO_s_mem()), out);
    EXPECT_EQ(SSL_get_error(tls.get(), SSL_connect(tls.get())), SSL_ERROR_WANT_READ);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(out, &bytes);
    return {bytes, static_cast<std::size_t>(size)};
}

/// Connections that start TLS handshakes, with the client's first message or without, and go no further.
class Stalls {
public:
    explicit Stalls(const Rig& rig) : url_(rig.url()) {}

    /// True when the server answered, false when it closed the connection instead.
    bool stall(const std::string& from) {
        held.emplace_back(url_, from).write(flight_);
        return held.back().isAnswered();
    }
    const Intruder& silent(const std::string& from) { return held.emplace_back(url_, from); }

    std::deque<Intruder> held;

private:
    std::string url_;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context_{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    std::string flight_ = firstFlight(*context_);
};

TEST(Floods, HandshakesUnderWayAreFewForAnAddressAndForEverybody) {
    // No handshake reaches its deadline here: only the counts close a connection.
    Rig rig({.carrier = Carrier::Tls,
             .limits = {.handshakeLimit = 10min, .handshakesPerAddress = 3, .handshakesInAll = 5}});
    const Table table(rig);
    Stalls stalls(rig);

    for (int i = 0; i < 3; ++i) EXPECT_TRUE(stalls.stall("127.77.0.2"));
    EXPECT_FALSE(stalls.stall("127.77.0.2"));
    stalls.held.pop_back();
    // Another address has places of its own, and so has an honest player who signs in meanwhile.
    EXPECT_TRUE(rig.signIn().rooms.isOnMaster());
    table.playOn(rig);

    for (int i = 0; i < 2; ++i) EXPECT_TRUE(stalls.stall("127.77.0.3"));
    EXPECT_FALSE(stalls.stall("127.77.0.4"));
    stalls.held.pop_back();
    for (const Intruder& stalled : stalls.held) EXPECT_FALSE(stalled.isClosed());
    table.playOn(rig);

    // A stranger who gives up gives his place back; the server hears of it a moment later, which each try allows.
    stalls.held.pop_front();
    bool isAnswered = false;
    for (int tries = 0; tries < 100 && !isAnswered; ++tries) isAnswered = stalls.stall("127.77.0.4");
    EXPECT_TRUE(isAnswered);
}

TEST(Floods, AHandshakeThatStallsIsClosedAtItsDeadline) {
    Rig rig({.carrier = Carrier::Tls, .limits = {.handshakeLimit = 200ms}});
    const Table table(rig);
    Stalls stalls(rig);

    EXPECT_TRUE(stalls.stall("127.77.0.2"));
    stalls.silent("127.77.0.3");
    EXPECT_TRUE(rig.signIn().rooms.isOnMaster());
    table.playOn(rig);
    // All that the server says until it closes: none had it stayed open for the intruder's patience.
    for (const Intruder& stalled : stalls.held) EXPECT_TRUE(stalled.answer());
    EXPECT_EQ(rig.ask({.url = "/healthz"}).status, wire::status::ok);
}

}  // namespace
}  // namespace vantorra::test
