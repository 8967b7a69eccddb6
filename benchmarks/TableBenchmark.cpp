#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/Client.h"
#include "platform/desktop/Fonts.h"
#include "platform/engine/DrawList.h"
#include "sim/Errands.h"
#include "sim/TablePlay.h"
#include "sim/World.h"

namespace vantorra::sim {
namespace {

constexpr int frames = 20'000;

/// A frame of the whole game among bots, match after match: the network, the server inside the game, the update and
/// the draw list. The player's own taps are not timed.
void table_frame(benchmark::State& state) {
    const Fonts fonts;
    World world({.textMetrics = &fonts});
    Player& player = world.launchPlayer();
    logInAsGuest(player);
    playNow(player, GameMode::YeniEsli);
    player.tap("StartGameButton");

    DrawList list;
    std::vector<double> times;
    for (auto _ : state) {
        tapTowardsMove(player, world.random);
        const auto start = std::chrono::steady_clock::now();
        world.step();
        player.client().engine.draw(list);
        times.push_back(Seconds(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(times.back());
    }
    if (!player.client().table.status()) state.SkipWithError("the player has left the table");
    std::ranges::sort(times);
    state.counters["p99_us"] = times[times.size() * 99 / 100] * 1e6;
    state.counters["worst_us"] = times.back() * 1e6;
}

BENCHMARK(table_frame)->UseManualTime()->Iterations(frames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantorra::sim
