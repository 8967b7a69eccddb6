#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/EmbeddedServer.h"
#include "wire/Backend.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

using namespace std::chrono_literals;
using wire::Value;

/// The attacker's rooms, each on a link of its own, and his links that search flat out: four searches a second each.
constexpr int attackRooms = 5'000;
constexpr int searchingLinks = 50;
/// Links that one account may hold on a guarded server.
constexpr int linksPerAccount = 8;
constexpr auto quarter = 250ms;
constexpr int quartersBetweenPings = 4;
constexpr auto quickPlay = "C0 <= 5000 AND C1 = 0 AND C2 = 0 AND C3 = 54";

/// A link spoken to in JSON, whose answers are thrown away unless asked for.
class Line {
public:
    Line(EmbeddedServer& server, const std::string& ticket) : link_(server.makeLink()) {
        link_->open();
        send(Value::Object{{"op", "hello"}, {"protocol", 1}, {"service", "rooms"}, {"version", "1"}});
        send(Value::Object{{"op", "signIn"}, {"ticket", ticket}});
        drain();
    }

    void send(const Value& message) { link_->send(wire::toJson(message)); }
    /// The last answer that came.
    std::string last() {
        std::string text;
        while (const auto event = link_->poll()) text = event->text;
        return text;
    }
    void drain() {
        while (link_->poll()) {
        }
    }
    /// Whether an `rpc` came back among what is waiting.
    bool heardMove() {
        bool heard = false;
        while (const auto event = link_->poll()) heard = heard || event->text.find("\"rpc\"") != std::string::npos;
        return heard;
    }

private:
    std::unique_ptr<Link> link_;
};

std::string ticketOf(EmbeddedServer& server, Http& http, int device) {
    std::optional<wire::HttpResponse> answer;
    http.send({.method = "POST",
               .url = std::string(wire::path::login),
               .body = wire::toJson(Value::Object{
                   {"Kind", "AndroidDevice"}, {"Identity", fmt::format("device-{}", device)}, {"CreateAccount", true}}),
               .peerAddress = fmt::format("home-{}", device)},
              [&](wire::HttpResponse response) { answer = std::move(response); });
    while (!answer) {
        server.update(1ms);
        http.poll();
    }
    return wire::parseJson(answer->body).value()["SessionTicket"].text();
}

Value table(const std::string& name, int stake, int mode) {
    return Value::Object{{"op", "create"},
                         {"name", name},
                         {"maxPlayers", 4},
                         {"lobby", "myLobby"},
                         {"properties", Value::Object{{"C0", stake}, {"C1", mode}, {"C2", 0}, {"C3", 54}}},
                         {"listed", Value::Array{"C0", "C1", "C2", "C3"}}};
}

/// An honest move's round trip through the core, sent behind a quarter second's searches of the attacker's links,
/// which the core's one thread serves first. The searches are the quick play's. Half of his rooms are in the honest
/// players' mode: with the argument 0 at stakes above theirs, with 1 at stakes that the search takes, so that every
/// search answers a full list.
void move_behind_searches(benchmark::State& state) {
    const bool isAnswered = state.range(0) == 1;
    ManualClock clock{std::chrono::sys_days(std::chrono::year(2026) / 3 / 4)};
    EmbeddedServer server(clock, Log(), {.seed = 1});
    const auto http = server.makeHttp();
    int devices = 0;
    std::vector<std::unique_ptr<Line>> lines;
    std::string ticket;
    for (int room = 0; room < attackRooms; ++room) {
        if (room % linksPerAccount == 0) ticket = ticketOf(server, *http, ++devices);
        lines.push_back(std::make_unique<Line>(server, ticket));
        lines.back()->send(
            table(fmt::format("decoy{}", room), isAnswered ? room % 5'000 : 10'000 + room, room % 2 == 0 ? 0 : 3));
        lines.back()->drain();
    }
    std::vector<Line*> searchers;
    for (int link = 0; link < searchingLinks; ++link) {
        lines.push_back(std::make_unique<Line>(server, ticketOf(server, *http, ++devices)));
        searchers.push_back(lines.back().get());
    }
    Line& master = *lines.emplace_back(std::make_unique<Line>(server, ticketOf(server, *http, ++devices)));
    Line& guest = *lines.emplace_back(std::make_unique<Line>(server, ticketOf(server, *http, ++devices)));
    master.send(table("honest", 250, 0));
    guest.send(Value::Object{{"op", "join"}, {"name", "honest"}});
    master.drain();
    guest.drain();

    const Value search = Value::Object{{"op", "list"}, {"lobby", "myLobby"}, {"filter", quickPlay}};
    const Value move = Value::Object{{"op", "rpc"}, {"method", "move"}, {"args", Value::Array{7}}};
    searchers.front()->send(search);
    const std::string found = searchers.front()->last();
    if (found.find("honest") == std::string::npos) state.SkipWithError(("the search found nothing: " + found).c_str());
    server.update(quarter);
    std::vector<double> trips;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (Line* searcher : searchers) searcher->send(search);
        master.send(move);
        if (!master.heardMove()) state.SkipWithError("the move did not come back");
        trips.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(trips.back());

        for (Line* searcher : searchers) searcher->drain();
        guest.drain();
        server.update(quarter);
        if (trips.size() % quartersBetweenPings == 0)
            for (const auto& line : lines) {
                line->send(Value::Object{{"op", "ping"}, {"t", 1}});
                line->drain();
            }
    }
    if (trips.empty()) return;
    std::ranges::sort(trips);
    state.counters["median_ms"] = trips[trips.size() / 2] * 1e3;
    state.counters["least_ms"] = trips.front() * 1e3;
    state.counters["most_ms"] = trips.back() * 1e3;
}

BENCHMARK(move_behind_searches)->Arg(0)->Arg(1)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorra
