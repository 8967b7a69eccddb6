/*
 * Plays many rooms of clients against a server and measures how long their moves take to come
 * back. runLoad logs the accounts in one after another, then deals the tables out to worker
 * threads, each with its own sockets, tables and result. The workers share only what they read and
 * a latch, which holds back the play until each has finished its seating. Inside a worker all
 * progress happens in pass, which serves the sockets and sends pings, so every phase is a loop
 * around it. The parts are then added up, and summarise turns the total into rates and
 * percentiles.
 */
#include "load/LoadRun.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <latch>
#include <stdexcept>
#include <thread>

#include "load/LoadTable.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/System.h"
#include "wire/Backend.h"
#include "wire/Json.h"

namespace vantorra::load {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// Keeps the connections that are still opening within the server's accept queue.
constexpr int tablesOpeningAtOnce = 32;
// Granted to each batch of tables, not to the whole seating: a worker with 100 tables opens them
// in four batches and may take up to 40 seconds.
constexpr auto openingLimit = 10s;
constexpr auto lastEchoLimit = 5s;
constexpr auto step = 1ms;
/// Every table is looked at once in this time, a few in each step, so that pings do not come in bursts.
constexpr Seconds keepAliveRound{0.5};

std::string logIn(Http& http, const std::string& serverUrl) {
    const wire::Value login =
        wire::Value::Object{{"Kind", wire::identity::androidDevice}, {"Identity", randomId()}, {"CreateAccount", true}};
    std::optional<wire::HttpResponse> answer;
    http.send({.method = "POST",
               .url = serverUrl.substr(0, serverUrl.find_last_not_of('/') + 1) + std::string(wire::path::login),
               .contentType = std::string(wire::jsonContentType),
               .body = wire::toJson(login)},
              [&](wire::HttpResponse response) { answer = std::move(response); });
    for (; !answer; std::this_thread::sleep_for(step)) http.poll();
    if (!answer->ok()) throw std::runtime_error("cannot log in: " + answer->body);
    return wire::parseJson(answer->body).value_or(nullptr)["SessionTicket"].text();
}

/// One thread's share of the rooms.
class Worker {
public:
    Worker(const LoadOptions& options, const LinkAddress& address, const std::vector<Tickets>& tickets)
        : options_(options), address_(address), tickets_(tickets), sockets_(options.caFile) {}

    /// Seats tables `first`, `first + step`, ... below `end`, each with its accounts' tickets.
    LoadResult run(int first, int step, int end, std::latch& allSeated) {
        // With 10 rooms and 3 threads, the worker that starts at 1 takes the tables 1, 4 and 7.
        for (int table = first; table < end; table += step) order_.push_back(table);
        seat();
        // Counted down even when the seating failed, or the other workers would wait for ever.
        // While waiting, pass keeps the links that are already seated alive.
        allSeated.count_down();
        while (!allSeated.try_wait()) pass();
        if (options_.isInLobby)
            stayInLobby();
        else
            options_.rate > 0 ? playAtRate() : playFlatOut();
        // Gives the last moves time to arrive; those that still have not reached all four seats
        // are counted as lost below.
        passUntil([](const LoadTable& table) { return table.movesDelivered() == table.movesSent(); }, lastEchoLimit);
        for (const LoadTable& table : tables_) {
            result_.connections += table.seatedLinks();
            result_.moves += table.movesSent();
            result_.lost += table.movesSent() - table.movesDelivered();
            if (result_.fault.empty()) result_.fault = table.fault();
        }
        // Moved out to spare a copy of the echoes, so a worker can run only once.
        return std::move(result_);
    }

private:
    void seat() {
        const auto rooms = std::ssize(order_);
        while (std::ssize(tables_) < rooms) {
            // The number of tables so far is the index of the next one. Table 17 of the whole load
            // uses ticket group 17 / 8 = 2.
            for (int i = 0; i < tablesOpeningAtOnce && std::ssize(tables_) < rooms; ++i)
                tables_.emplace_back(sockets_, address_, tickets_[order_[tables_.size()] / tablesPerAccount],
                                     result_.echoes, options_.isInLobby);
            // A table with a fault counts as settled, so it does not hold up the rest. When time
            // runs out, the tables opened so far still play.
            if (!passUntil(&LoadTable::isSettled, openingLimit)) {
                result_.fault = "the server does not seat any more rooms";
                return;
            }
        }
    }

    /// The rooms take turns, evenly spread over each second.
    void playAtRate() {
        const double movesPerSecond = options_.rate * static_cast<double>(tables_.size());
        const auto start = Clock::now();
        std::size_t sent = 0;
        for (double elapsed = 0; elapsed < options_.seconds; pass()) {
            // Moves are owed by the time that has passed, so a slow pass is made up for in the
            // next round. With 30 tables at 2 moves a second, 30 are due after half a second; the
            // cap at the full time ends a run of 10 seconds at 600.
            elapsed = std::min(Seconds(Clock::now() - start).count(), options_.seconds);
            while (static_cast<double>(sent) < elapsed * movesPerSecond) tables_[sent++ % tables_.size()].move();
        }
    }

    void playFlatOut() {
        const auto end = Clock::now() + Seconds(options_.seconds);
        // One move sets each table going, and from then on every echo sends the next.
        for (LoadTable& table : tables_) {
            table.setFlatOut(true);
            table.move();
        }
        while (Clock::now() < end) pass();
        // Otherwise the echoes would go on sending moves, and the wait for the last ones might not
        // end before its limit.
        for (LoadTable& table : tables_) table.setFlatOut(false);
    }

    void stayInLobby() {
        for (const auto end = Clock::now() + Seconds(options_.seconds); Clock::now() < end;) pass();
    }

    bool passUntil(const std::function<bool(const LoadTable&)>& holds, Clock::duration limit) {
        for (const auto end = Clock::now() + limit; !std::ranges::all_of(tables_, holds); pass())
            if (Clock::now() > end) return false;
        return true;
    }

    void pass() {
        sockets_.runFor(step);
        const auto now = Clock::now();
        // With 100 tables and 1 ms since the last pass, the share is 0.002, or 0.2 tables, rounded
        // up to 1. After a long gap the cap lets each table come up at most once. Without tables
        // nothing is due, so the modulo never divides by zero.
        const double share = std::min((now - std::exchange(lastPass_, now)) / keepAliveRound, 1.0);
        for (auto due = std::ceil(share * static_cast<double>(tables_.size())); due > 0; --due)
            tables_[nextKeptAlive_++ % tables_.size()].keepAlive(now);
    }

    const LoadOptions& options_;
    const LinkAddress& address_;
    const std::vector<Tickets>& tickets_;
    std::vector<int> order_;  ///< the tables of this worker, by their number in the whole load
    LoadResult result_;
    WebSocketClient sockets_;
    // A deque, because the tables' callbacks hold their addresses, which growth at the end leaves
    // unchanged. Declared after the sockets and the result, so that the tables are destroyed while
    // both still exist.
    std::deque<LoadTable> tables_;
    Clock::time_point lastPass_ = Clock::now();
    std::size_t nextKeptAlive_ = 0;
};

void add(LoadResult& total, const LoadResult& part) {
    total.connections += part.connections;
    total.moves += part.moves;
    total.lost += part.lost;
    total.echoes.insert(total.echoes.end(), part.echoes.begin(), part.echoes.end());
    if (total.fault.empty()) total.fault = part.fault;
}

/// In milliseconds; null when nothing was measured.
wire::Value percentile(const std::vector<Clock::duration>& sorted, std::size_t percent) {
    if (sorted.empty()) return nullptr;
    // Of 200 sorted echoes, the 99th percentile is the one at index 198. The percentage must stay
    // below 100, which would point past the end.
    const auto echo = std::chrono::round<std::chrono::microseconds>(sorted[sorted.size() * percent / 100]);
    return std::chrono::duration<double, std::milli>(echo).count();
}

}  // namespace

LoadResult runLoad(const LoadOptions& options) {
    const LinkAddress address = LinkAddress::of(options.serverUrl);
    CurlHttp http({.caFile = options.caFile});
    // Rounded up: 100 rooms need 13 groups of four accounts, so 52 logins.
    std::vector<Tickets> tickets((options.rooms + tablesPerAccount - 1) / tablesPerAccount);
    for (Tickets& group : tickets)
        for (std::string& ticket : group) ticket = logIn(http, options.serverUrl);

    // No more threads than rooms, so every worker has a table. The latch counts exactly these
    // workers.
    const int threads = std::min(options.threads, options.rooms);
    std::latch allSeated(threads);
    std::vector<std::future<LoadResult>> parts;
    parts.reserve(threads);
    for (int i = 0; i < threads; ++i)
        parts.push_back(std::async(std::launch::async, [&, i] {
            return Worker(options, address, tickets).run(i, threads, options.rooms, allSeated);
        }));
    LoadResult total;
    for (auto& part : parts) add(total, part.get());
    return total;
}

wire::Value summarise(LoadResult result, double seconds) {
    std::ranges::sort(result.echoes);
    // Only delivered moves count towards the speed: 1000 sent and 10 lost in 10 seconds make 99 a
    // second.
    return wire::Value::Object{
        {"connections", result.connections},
        {"moves", result.moves},
        {"lost", result.lost},
        {"moves_per_second", std::llround(static_cast<double>(result.moves - result.lost) / seconds)},
        {"p50_ms", percentile(result.echoes, 50)},
        {"p99_ms", percentile(result.echoes, 99)},
    };
}

}  // namespace vantorra::load
