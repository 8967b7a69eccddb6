// What the TLS library keeps for each of the server's connections, counted through the library's own memory hooks:
// connections that have shaken hands, read a request, answered it and fallen silent, or that wait in the middle of
// their handshake. Each is spoken over a socket pair, by the server's TLS on one end and a plain client on the other.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/objects.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/net/KeyExchange.h"
#include "server/net/TlsSession.h"

namespace {

using vantorra::server::TlsSession;

/// Where the library asked for a block, and how large.
struct Block {
    std::size_t size;
    const char* file;
    int line;
};

/// The blocks that the server's end asked for and has not given back. The hooks run on this one thread.
struct Ledger {
    std::unordered_map<void*, Block> live;
    bool isServerSpeaking = false;
    bool isBusy = false;  ///< the ledger's own allocations are not counted
};

Ledger* ledger = nullptr;

void note(void* block, Block what) {
    if (!block || ledger->isBusy) return;
    ledger->isBusy = true;
    ledger->live[block] = what;
    ledger->isBusy = false;
}

std::optional<Block> forget(void* block) {
    if (!block || ledger->isBusy) return std::nullopt;
    ledger->isBusy = true;
    std::optional<Block> what;
    if (const auto found = ledger->live.find(block); found != ledger->live.end()) {
        what = found->second;
        ledger->live.erase(found);
    }
    ledger->isBusy = false;
    return what;
}

void* take(std::size_t size, const char* file, int line) {
    void* const block = std::malloc(size);
    if (ledger->isServerSpeaking) note(block, {size, file, line});
    return block;
}

void* retake(void* block, std::size_t size, const char* file, int line) {
    const std::optional<Block> was = forget(block);
    void* const moved = std::realloc(block, size);
    if (was || ledger->isServerSpeaking) note(moved, {size, was ? was->file : file, was ? was->line : line});
    return moved;
}

void giveBack(void* block, const char*, int) {
    forget(block);
    std::free(block);
}

/// Runs `step` as the server's end.
template <class Step>
auto asServer(Step step) {
    ledger->isServerSpeaking = true;
    auto result = step();
    ledger->isServerSpeaking = false;
    return result;
}

struct Connection {
    std::unique_ptr<TlsSession> server;
    /// Among the handshakes under way, of which the server is let to hold as many as there are connections.
    std::optional<vantorra::server::HandshakeShares::Place> place;
    std::unique_ptr<SSL, decltype(&SSL_free)> client{nullptr, SSL_free};
};

/// Until the client's `step` is done, the server's end answering it.
template <class Step>
void drive(Connection& connection, Step step) {
    constexpr int patience = 64;
    for (int turn = 0; turn < patience; ++turn) {
        if (step() > 0) return;
        asServer([&] { return connection.server->handshake(); });
    }
    throw std::runtime_error("the connection made no progress");
}

void exchange(Connection& connection, std::string_view request) {
    SSL* const client = connection.client.get();
    drive(connection, [&] { return SSL_write(client, request.data(), static_cast<int>(request.size())); });
    std::array<char, 4096> into;
    std::size_t taken = 0;
    while (taken == 0)
        if (asServer([&] { return connection.server->read(into, taken); }) != TlsSession::Step::Done)
            throw std::runtime_error("the server read nothing");
    asServer([&] { return connection.server->write({"answered", 8}); });
    if (SSL_read(client, into.data(), static_cast<int>(into.size())) <= 0) throw std::runtime_error("no answer");
    // Nothing more waits: the server's end is idle.
    asServer([&] { return connection.server->read(into, taken); });
}

Connection open(SSL_CTX& serving, SSL_CTX& asking, bool isMidHandshake) {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) != 0) throw std::runtime_error("no socket pair");
    for (const int end : ends) fcntl(end, F_SETFL, O_NONBLOCK);
    Connection connection;
    connection.server = asServer([&] { return std::make_unique<TlsSession>(serving, ends[0]); });
    auto place = asServer([&] { return connection.server->begin("client"); });
    if (!place) throw std::runtime_error("no place for the handshake");
    connection.place.emplace(std::move(*place));
    connection.client.reset(SSL_new(&asking));
    SSL_set_fd(connection.client.get(), ends[1]);
    SSL_set_connect_state(connection.client.get());
    if (isMidHandshake) {
        SSL_do_handshake(connection.client.get());
        asServer([&] { return connection.server->handshake(); });
        return connection;
    }
    drive(connection, [&] { return SSL_do_handshake(connection.client.get()); });
    // The server's end is done once it has read the client's last message, as its socket loop would see to.
    if (asServer([&] { return connection.server->handshake(); }) != TlsSession::Step::Done)
        throw std::runtime_error("the server did not finish its handshake");
    exchange(connection, "GET /link HTTP/1.1");
    exchange(connection, "hello");
    return connection;
}

void report(std::size_t links, const std::string& what) {
    std::map<std::string, std::pair<std::size_t, std::size_t>> bySite;  // bytes, blocks
    std::size_t bytes = 0;
    for (const auto& [block, where] : ledger->live) {
        auto& site = bySite[fmt::format("{}:{}", where.file ? where.file : "?", where.line)];
        site.first += where.size;
        ++site.second;
        bytes += where.size;
    }
    fmt::print("{}: {:.0f} bytes a connection in {:.1f} blocks\n", what, double(bytes) / double(links),
               double(ledger->live.size()) / double(links));
    std::vector<std::pair<std::size_t, std::string>> sites;
    for (const auto& [site, held] : bySite)
        sites.emplace_back(held.first, fmt::format("{} ({:.1f} blocks)", site, double(held.second) / double(links)));
    std::sort(sites.rbegin(), sites.rend());
    for (const auto& [held, site] : sites) fmt::print("{:8.0f}  {}\n", double(held) / double(links), site);
}

}  // namespace

int main(int argc, char** argv) try {
    ledger = new Ledger;
    // Before the library's first allocation, or it keeps its own.
    if (CRYPTO_set_mem_functions(take, retake, giveBack) != 1) throw std::runtime_error("the hooks came too late");

    std::string certificate, key, groups, version = "1.3";
    std::size_t links = 100;
    bool isMidHandshake = false;
    CLI::App app("Counts what the TLS library keeps for each of the server's connections.", "vantorra-tls-heap");
    app.option_defaults()->always_capture_default();
    app.add_option("certificate", certificate, "The server's PEM certificate chain")->required();
    app.add_option("key", key, "Its PEM key")->required();
    app.add_option("--links", links, "How many connections")->check(CLI::Range(1, 100'000));
    app.add_option("--tls", version, "The version that the client speaks")->check(CLI::IsMember({"1.2", "1.3"}));
    app.add_option("--groups", groups, "The client's key exchange groups, first offered first");
    app.add_flag("--mid-handshake", isMidHandshake, "Count connections that wait for the client's second flight");
    CLI11_PARSE(app, argc, argv);

    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> serving(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    TlsSession::configure(*serving, {.handshakesPerAddress = links, .handshakesInAll = links});
    vantorra::server::takeCheapKeyExchangesOnly(*serving);
    if (SSL_CTX_use_certificate_chain_file(serving.get(), certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(serving.get(), key.c_str(), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("cannot read the certificate or its key");
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> asking(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const int spoken = version == "1.2" ? TLS1_2_VERSION : TLS1_3_VERSION;
    SSL_CTX_set_min_proto_version(asking.get(), spoken);
    SSL_CTX_set_max_proto_version(asking.get(), spoken);
    if (!groups.empty() && SSL_CTX_set1_groups_list(asking.get(), groups.c_str()) != 1)
        throw std::runtime_error("unknown groups: " + groups);

    // What the first connections set up once for all is not theirs.
    constexpr int warmConnections = 4;
    for (int i = 0; i < warmConnections; ++i) open(*serving, *asking, isMidHandshake);
    ledger->live.clear();
    std::vector<Connection> held;
    for (std::size_t i = 0; i < links; ++i) held.push_back(open(*serving, *asking, isMidHandshake));
    SSL* const client = held.front().client.get();
    report(links, isMidHandshake ? fmt::format("{}, mid-handshake", SSL_get_version(client))
                                 : fmt::format("{} over {}, idle", SSL_get_version(client),
                                               OBJ_nid2sn(SSL_get_negotiated_group(client) & ~TLSEXT_nid_unknown)));
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    fmt::print(stderr, "vantorra-tls-heap: {}\n", fault.what());
    return EXIT_FAILURE;
}
