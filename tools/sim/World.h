#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "account/PreferenceCipher.h"
#include "platform/engine/TextMetrics.h"
#include "platform/services/ClientConfig.h"
#include "sim/Failure.h"
#include "sim/Player.h"
#include "sim/Server.h"

namespace vantorra::sim {

struct WorldOptions {
    std::uint64_t seed = 1;
    /// Overrides of config/title-data.json.
    std::map<std::string, std::string> titleData;
    /// In pixels.
    Vec2 screenSize{750, 1334};
    /// The real fonts, for a world that will be drawn.
    const TextMetrics* textMetrics = nullptr;
    /// A Wednesday noon. A world on a real server starts at the wall's time.
    Time start = std::chrono::sys_days(std::chrono::year(2026) / 3 / 4) + 12h;
    /// A real server to play on, in real time, in place of the one inside the world.
    std::string serverUrl;
    /// The authority that its certificate must come from, when it is not one the system trusts.
    std::string caFile;
};

/// The seed of the next world, in a run too long for one.
constexpr std::uint64_t nextSeed(std::uint64_t seed) {
    return Random(seed)() >> 16;
}

/// Whole clients and the server core in one process, on one simulated clock. A seed replays a run exactly.
/// With VANTORRA_TRACE set in the environment, it prints every client's log and room messages.
class World {
public:
    static constexpr std::chrono::milliseconds frame = 50ms;

    explicit World(WorldOptions options = {});
    ~World();

    /// A new person, with a new device on which the game is not yet running.
    Player& addPlayer(PlayerOptions options = {});
    /// The same, with the game started.
    Player& launchPlayer(PlayerOptions options = {});
    std::deque<Player>& players() { return players_; }

    /// One frame for everybody.
    void step();
    void runFor(Seconds time);
    /// Steps until `holds`; false if it still does not after `limit`.
    [[nodiscard]] bool runUntil(const std::function<bool()>& holds, Seconds limit = Player::patience);
    Seconds elapsed() const { return elapsed_; }

    Server& server() { return *server_; }
    bool isOnRealServer() const { return !options_.serverUrl.empty(); }
    /// The operator's view of the accounts. A real server offers none.
    server::BackOffice& backOffice() { return server_->backOffice(); }

    std::uint64_t seed() const { return options_.seed; }
    Vec2 screenSize() const { return options_.screenSize; }
    const TextMetrics& textMetrics() const;
    /// The preferences' cipher of `config`, keyed once for all the clients that start with the same secrets.
    const PreferenceCipher& preferenceCipher();

    bool isTracing() const { return isTracing_; }
    void trace(std::string_view who, std::string_view line) const;

    /// The calendar: advancing it by hand skips days without playing their frames.
    ManualClock clock;
    Random random;
    Digest digest;
    /// What every client started from now on reads as its config/client.json.
    ClientConfig config;
    /// Runs after every frame, for those who act while somebody else waits.
    std::function<void()> eachFrame;

private:
    WorldOptions options_;
    bool isTracing_;
    std::chrono::milliseconds elapsed_{};
    ApproximateTextMetrics approximateMetrics_;
    std::unique_ptr<Server> server_;
    std::deque<Player> players_;
    /// Made of the secrets that it holds: the config may change between launches.
    std::optional<std::pair<ClientConfig, PreferenceCipher>> cipher_;
};

}  // namespace vantorra::sim
