// What only real sockets and the real program can show.

#include <array>
#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <tuple>

#include <dlfcn.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include "load/LoadRun.h"
#include "load/LoadTable.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/WebSocketClient.h"
#include "server/Rig.h"
#include "support/TempFolder.h"
#include "wire/Backend.h"

#ifdef __GLIBC__
/// Each time the program asks the C library to hand the heap's free pages back.
static std::atomic<int> heapTrims{0};

/// Counts the call and passes it on.
extern "C" int malloc_trim(std::size_t pad) noexcept {
    heapTrims.fetch_add(1);
    using Trim = int (*)(std::size_t);
    static const auto trim = reinterpret_cast<Trim>(dlsym(RTLD_NEXT, "malloc_trim"));
    return trim ? trim(pad) : 0;
}
#endif

namespace vantorra::test {
namespace {

using Diary = std::vector<std::string>;

/// Longer than any step of a test takes on a loaded machine; past it, a step fails rather than waits on.
constexpr std::chrono::seconds patience{10};

/// A blocking socket of a test's own, whose reads and writes give up after `patience`.
void bePatient(int socket) {
    const timeval limit{.tv_sec = patience.count(), .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

/// None when nothing came within `patience`.
std::optional<Link::Event::Kind> firstEvent(const std::string& url, const std::string& caFile) {
    WebSocketClient sockets(caFile);
    const auto link = sockets.makeLink(url);
    link->open();
    for (const auto end = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < end;
         sockets.runFor(std::chrono::milliseconds(1)))
        if (const auto event = link->poll()) return event->kind;
    return std::nullopt;
}

TEST(Net, LinkTrustsOnlyACertificateFromItsAuthorityForItsHost) {
    Rig rig({.carrier = Carrier::Tls});
    const std::string port = rig.url().substr(rig.url().rfind(':'));
    EXPECT_EQ(firstEvent("https://127.0.0.1" + port + "/", rig.caFile()), Link::Event::Kind::Opened);
    EXPECT_EQ(firstEvent("https://127.0.0.1" + port, ""), Link::Event::Kind::Closed);
    EXPECT_EQ(firstEvent("https://localhost" + port, rig.caFile()), Link::Event::Kind::Closed);
    EXPECT_EQ(firstEvent("http://127.0.0.1" + port, ""), Link::Event::Kind::Closed);
    for (const char* unsound : {"127.0.0.1:80", "ftp://host", "http://", "http://host:99999"})
        EXPECT_THROW(LinkAddress::of(unsound), std::runtime_error) << unsound;
}

TEST(Net, OversizedRequestIsRefusedAndTheNextIsServed) {
    for (const Carrier carrier : {Carrier::Socket, Carrier::Tls}) {
        Rig rig({.carrier = carrier});
        wire::HttpRequest request = loginRequest("a-device");
        request.body.resize(wire::maxHttpBodyBytes, ' ');
        EXPECT_EQ(rig.ask(request).status, wire::status::ok);
        request.body += ' ';
        EXPECT_EQ(rig.ask(request).status, wire::status::payloadTooLarge);
        EXPECT_EQ(rig.ask({.url = "/healthz"}).status, wire::status::ok);
    }
}

/// Everything that the server says to `request` on a new connection, until it closes.
std::string answerTo(const std::string& url, const std::string& request) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    bePatient(socket);
    const auto port = static_cast<std::uint16_t>(std::stoi(LinkAddress::of(url).port));
    const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    std::array<char, 4096> bytes;
    for (ssize_t size; (size = recv(socket, bytes.data(), bytes.size(), 0)) > 0;)
        answer.append(bytes.data(), static_cast<std::size_t>(size));
    close(socket);
    return answer;
}

TEST(Net, UnsoundUpgradeIsAnsweredAndClosed) {
    Rig rig({.carrier = Carrier::Socket});
    const auto upgrade = [](const std::string& key, const std::string& version) {
        return "GET /link HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Key: " +
               key + "\r\nSec-WebSocket-Version: " + version + "\r\n\r\n";
    };
    EXPECT_TRUE(answerTo(rig.url(), upgrade("AAAAAAAAAAAAAAAAAAAAAA==", "8"))
                    .starts_with("HTTP/1.1 426 Upgrade Required\r\nSec-WebSocket-Version: 13\r\n"));
    EXPECT_TRUE(answerTo(rig.url(), upgrade("short", "13")).starts_with("HTTP/1.1 400 Bad Request\r\n"));
}

/// The key exchange group that a client of `version`, set up by `setUp`, agrees on with the server; none when the
/// server refuses it.
std::optional<int> agreedGroup(const Rig& rig, int version, const std::function<void(SSL_CTX&)>& setUp) {
    const auto port = static_cast<std::uint16_t>(std::stoi(LinkAddress::of(rig.url()).port));
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    SSL_CTX_set_min_proto_version(context.get(), version);
    SSL_CTX_set_max_proto_version(context.get(), version);
    setUp(*context);
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    bePatient(socket);
    const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
    SSL_set_fd(tls.get(), socket);
    const bool isDone = SSL_connect(tls.get()) == 1;
    close(socket);
    return isDone ? std::optional(static_cast<int>(SSL_get_negotiated_group(tls.get()))) : std::nullopt;
}

TEST(Net, TlsTakesOnlyForwardSecretSealedSuites) {
    Rig rig({.carrier = Carrier::Tls});
    for (const auto& [version, suites, isTaken] : std::initializer_list<std::tuple<int, const char*, bool>>{
             {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-GCM-SHA256", true},
             {TLS1_2_VERSION, "ECDHE-ECDSA-CHACHA20-POLY1305", true},
             {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA", false},
             {TLS1_2_VERSION, "ECDHE-ECDSA-AES256-SHA384", false},
             {TLS1_2_VERSION, "AES128-GCM-SHA256:AES256-SHA", false},
             {TLS1_3_VERSION, "TLS_AES_128_GCM_SHA256", true},
         }) {
        const auto setUp = [&version = version, &suites = suites](SSL_CTX& context) {
            version == TLS1_3_VERSION ? SSL_CTX_set_ciphersuites(&context, suites)
                                      : SSL_CTX_set_cipher_list(&context, suites);
        };
        EXPECT_EQ(agreedGroup(rig, version, setUp).has_value(), isTaken) << suites;
    }
}

TEST(Net, TlsAgreesOnACheapKeyExchangeWhateverTheClientOffersFirst) {
    Rig rig({.carrier = Carrier::Tls});
    constexpr std::optional<int> refused;
    for (const auto& [version, groups, agreed] :
         std::initializer_list<std::tuple<int, const char*, std::optional<int>>>{
             // The first key share is of the costly kind: the server asks for the other.
             {TLS1_3_VERSION, "P-384:X25519", NID_X25519},
             {TLS1_3_VERSION, "P-521:P-384:P-256", NID_X9_62_prime256v1},
             {TLS1_3_VERSION, "P-256:X25519", NID_X9_62_prime256v1},
             {TLS1_3_VERSION, "P-384:P-521", refused},
             // Over TLS 1.2 the server chooses; the client must know the certificate's curve, P-256.
             {TLS1_2_VERSION, "P-384:P-256:X25519", NID_X25519},
             {TLS1_2_VERSION, "P-521:P-384:P-256", NID_X9_62_prime256v1},
         }) {
        const auto setUp = [&groups = groups](SSL_CTX& context) { SSL_CTX_set1_groups_list(&context, groups); };
        EXPECT_EQ(agreedGroup(rig, version, setUp), agreed) << groups << " over " << std::hex << version;
    }
}

/// Notes the group of the first key share in a client's first message, and ends the handshake there.
int noteFirstKeyShare(SSL* tls, int*, void* noted) {
    const unsigned char* shares = nullptr;
    std::size_t size = 0;
    // The shares' length in two bytes, then the first share's group in two.
    constexpr std::size_t groupEnd = 4;
    if (SSL_client_hello_get0_ext(tls, TLSEXT_TYPE_key_share, &shares, &size) == 1 && size >= groupEnd)
        static_cast<std::vector<int>*>(noted)->push_back(shares[2] << 8 | shares[3]);
    return SSL_CLIENT_HELLO_ERROR;
}

/// The group of the first key share in each first message that a client sends to a TLS listener of the test's own,
/// which `start` gives the client's URL and `pump` lets get on.
std::vector<int> firstKeyShares(const std::function<void(const std::string& url)>& start,
                                const std::function<void()>& pump) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    std::vector<int> shares;
    SSL_CTX_set_client_hello_cb(context.get(), noteFirstKeyShare, &shares);
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(listener, 1), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    start(fmt::format("https://127.0.0.1:{}/", ntohs(address.sin_port)));
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
    int connection = -1;
    for (const auto end = std::chrono::steady_clock::now() + patience;
         shares.empty() && std::chrono::steady_clock::now() < end; pump()) {
        if (connection < 0 && (connection = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0)
            SSL_set_fd(tls.get(), connection);
        if (connection >= 0) SSL_accept(tls.get());
    }
    if (connection >= 0) close(connection);
    close(listener);
    return shares;
}

TEST(Net, TheGameOffersItsFirstKeyShareOverX25519) {
    // Whatever the machine's TLS settings put first: the server would have to ask again.
    const std::vector<int> x25519{0x001d};
    WebSocketClient sockets("");
    std::unique_ptr<Link> link;
    EXPECT_EQ(firstKeyShares(
                  [&](const std::string& url) {
                      link = sockets.makeLink(url);
                      link->open();
                  },
                  [&] { sockets.runFor(std::chrono::milliseconds(1)); }),
              x25519)
        << "its links";
    CurlHttp http({});
    EXPECT_EQ(firstKeyShares([&](const std::string& url) { http.send({.url = url}, [](wire::HttpResponse) {}); },
                             [&] { http.poll(); }),
              x25519)
        << "its calls to the backend";
}

/// Opens `together` TLS connections from one address, whose handshakes are then all under way at once, and only then
/// ends each handshake and asks for the health check over it.
void handshakeAllAtOnce(const Rig& rig, int together) {
    const auto port = static_cast<std::uint16_t>(std::stoi(LinkAddress::of(rig.url()).port));
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    struct Connection {
        int socket;
        std::unique_ptr<SSL, decltype(&SSL_free)> tls;
    };
    std::vector<Connection> connections;
    for (int i = 0; i < together; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        bePatient(socket);
        const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
        connections.push_back({socket, {SSL_new(context.get()), SSL_free}});
        SSL* const tls = connections.back().tls.get();
        // The first flight is made in memory and sent by hand, so that the answer is left waiting however soon it
        // comes: read from the socket, it could end the handshake at once.
        BIO* const nothing = BIO_new(BIO_s_mem());
        BIO_set_mem_eof_return(nothing, -1);
        BIO* const flight = BIO_new(BIO_s_mem());
        SSL_set_bio(tls, nothing, flight);
        ASSERT_EQ(SSL_get_error(tls, SSL_connect(tls)), SSL_ERROR_WANT_READ);
        char* bytes = nullptr;
        const long size = BIO_get_mem_data(flight, &bytes);
        ASSERT_EQ(send(socket, bytes, static_cast<std::size_t>(size), MSG_NOSIGNAL), size);
        SSL_set_fd(tls, socket);
    }
    const std::string request = "GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    for (const Connection& connection : connections) {
        SSL* const tls = connection.tls.get();
        ASSERT_EQ(SSL_connect(tls), 1);
        ASSERT_EQ(SSL_write(tls, request.data(), static_cast<int>(request.size())), static_cast<int>(request.size()));
        std::array<char, 12> head{};
        ASSERT_EQ(SSL_read(tls, head.data(), static_cast<int>(head.size())), static_cast<int>(head.size()));
        EXPECT_EQ(std::string(head.data(), head.size()), "HTTP/1.1 200");
        close(connection.socket);
    }
}

/// As many as make a burst, after which the server hands its heap's free pages back.
constexpr int burst = 80;

TEST(Net, TlsHandshakesThatComeAllAtOnceAreAllServed) {
    // From one address, as many as the server lets it have under way.
    Rig rig({.carrier = Carrier::Tls, .limits = {.handshakesPerAddress = burst}});
    handshakeAllAtOnce(rig, burst);
    EXPECT_EQ(rig.ask({.url = "/healthz"}).status, wire::status::ok);
}

#ifdef __GLIBC__
TEST(Net, ABurstOfTlsHandshakesHandsTheHeapsFreePagesBackOnceWhenItIsOver) {
    // In a program of its own, where no earlier test's burst holds the next hand-back off for a while. Its exit status
    // is the number of hand-backs.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            {
                Rig rig({.carrier = Carrier::Tls, .limits = {.handshakesPerAddress = burst}});
                handshakeAllAtOnce(rig, burst);
            }
            std::exit(heapTrims.load());
        },
        testing::ExitedWithCode(1), "");
}
#endif

TEST(Net, LoadToolSeesEveryMoveArrive) {
    // More tables than one account may sit at need accounts of their own. All the load's links come from one host,
    // and open at once, as the host lets them when it measures.
    for (const int rooms : {6, 2 * load::tablesPerAccount + 1}) {
        Rig rig({.carrier = Carrier::Socket, .strangersPerAddress = rooms * load::seatCount});
        const load::LoadResult result =
            load::runLoad({.serverUrl = rig.url(), .rooms = rooms, .rate = 20, .seconds = 0.25});
        const int moves = rooms * 5;  // 20 a second for a quarter of a second
        EXPECT_EQ(result.fault, "") << rooms;
        EXPECT_EQ(result.connections, rooms * load::seatCount) << rooms;
        EXPECT_EQ(result.moves, moves) << rooms;
        EXPECT_EQ(result.echoes.size(), moves) << rooms;
        EXPECT_EQ(result.lost, 0) << rooms;
    }
}

/// A running `vantorra-server`, with its output.
class Program {
public:
    explicit Program(const std::string& arguments)
        : output_(popen(fmt::format("echo $$; exec '{}' {} 2>&1", path(), arguments).c_str(), "r")),
          pid_(std::stoi(readLine())) {}
    ~Program() {
        if (output_) end(SIGKILL);
    }

    /// Empty at the end of the output.
    std::string readLine() {
        std::string line;
        for (int byte; (byte = std::fgetc(output_)) != EOF && byte != '\n';) line += static_cast<char>(byte);
        return line;
    }

    std::string awaitUrl() {
        const std::string line = readLine();
        return line.substr(line.find("http"));
    }

    /// The wait status.
    int end(int signal) {
        if (signal != 0) kill(pid_, signal);
        return pclose(std::exchange(output_, nullptr));
    }

private:
    static std::string path() {
        return std::filesystem::canonical("/proc/self/exe").replace_filename("vantorra-server");
    }

    FILE* output_;
    pid_t pid_;
};

TEST(ServerProgram, SaysInOneLineWhyItCannotStartAndStopsCleanly) {
    const TempFolder folder;
    const std::string data = fmt::format("--data '{}' ", (folder / "data").string());
    std::ofstream(folder / "bad.json") << "{\"GAME_DATA\":";
    Program running(data + "--listen 127.0.0.1:0");
    const std::string url = running.awaitUrl();

    for (const auto& [arguments, reason] : std::initializer_list<std::pair<std::string, std::string>>{
             {"--listen " + LinkAddress::of(url).authority, "in use"},
             {"--listen 127.0.0.1:99999", "HOST:PORT"},
             {"--listen 127.0.0.1:0 --cert nowhere.pem --key nowhere.pem", "nowhere.pem"},
             {fmt::format("--listen 127.0.0.1:0 --title-data '{}'", (folder / "bad.json").string()), "bad.json"},
         }) {
        Program refused(data + arguments);
        const std::string line = refused.readLine();
        ASSERT_NE(line.find(reason), std::string::npos) << line;
        EXPECT_EQ(refused.readLine(), "");
        EXPECT_EQ(WEXITSTATUS(refused.end(0)), 1);
    }

    WebSocketClient sockets;
    Guest guest(sockets.makeLink(url), sockets.makeLink(url));
    const auto updateUntil = [&](const std::function<bool()>& isDone) {
        const auto end = std::chrono::steady_clock::now() + patience;
        while (!isDone() && std::chrono::steady_clock::now() < end) guest.update({});
    };
    guest.rooms.connect("1");
    updateUntil([&] { return !guest.diary.empty(); });
    EXPECT_EQ(running.end(SIGTERM), 0);
    updateUntil([&] { return !guest.rooms.isConnected(); });
    EXPECT_EQ(guest.diary, (Diary{"master", "disconnected"}));
}

wire::Value ask(Http& http, const std::string& url, wire::HttpRequest request) {
    std::optional<wire::HttpResponse> answer;
    request.url.insert(0, url);
    http.send(std::move(request), [&](wire::HttpResponse response) { answer = std::move(response); });
    while (!answer) http.poll();
    return wire::parseJson(answer->body).value();
}

std::string checkIntegrity(const std::filesystem::path& file) {
    std::string verdict;
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    const auto onRow = [](void* text, int, char** row, char**) {
        *static_cast<std::string*>(text) += row[0];
        return 0;
    };
    sqlite3_exec(database, "PRAGMA integrity_check", onRow, &verdict, nullptr);
    sqlite3_close(database);
    return verdict;
}

TEST(ServerProgram, KilledDuringCoinWritesKeepsEveryAnsweredOne) {
    const TempFolder folder;
    const std::string arguments = fmt::format("--listen 127.0.0.1:0 --data '{}'", folder.path().string());
    CurlHttp http({});
    std::optional<Program> server(std::in_place, arguments);
    std::string url = server->awaitUrl();
    const std::string bearer = "Bearer " + ask(http, url, loginRequest("a-device"))["SessionTicket"].text();

    int balance = 5000;
    for (const int answersBeforeKill : {3, 17, 40}) {
        constexpr int writesInFlight = 8;
        int sent = 0, ended = 0, answered = 0;
        for (; answered < answersBeforeKill; http.poll()) {
            ASSERT_EQ(ended, answered);
            for (; sent - ended < writesInFlight; ++sent)
                http.send({"POST", url + std::string(wire::path::addCurrency), bearer, "",
                           R"({"VirtualCurrency":"BC","Amount":1})"},
                          [&](const wire::HttpResponse& response) {
                              ++ended;
                              answered += response.ok();
                          });
        }
        server->end(SIGKILL);
        while (ended < sent) http.poll();
        EXPECT_EQ(checkIntegrity(folder / "vantorra.db"), "ok");

        url = server.emplace(arguments).awaitUrl();
        const wire::HttpRequest query{"POST", std::string(wire::path::balance), bearer, "",
                                      R"({"VirtualCurrency":"BC"})"};
        const int before = std::exchange(balance, ask(http, url, query)["Balance"].asInt().value());
        EXPECT_GE(balance, before + answered);
        EXPECT_LE(balance, before + sent);
    }
}

}  // namespace
}  // namespace vantorra::test
