#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Client.h"
#include "platform/desktop/Bitmap.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "sim/Errands.h"
#include "sim/TablePlay.h"
#include "sim/World.h"

namespace vantorra::sim {
namespace {

/// The deal's frames, from a little before the first card flies to the hand's last turn.
constexpr int dealFrames = 40;
constexpr Seconds dealStart = 1700ms;
/// Long enough for the auction to end and a trick to be under way.
constexpr Seconds playTime = 25s;
/// From signing in to halfway through the lobby's fade.
constexpr Seconds lobbyFadeTime = 250ms;

enum class Scene {
    LobbySlide,  ///< The friends panel halfway in over the lobby, held still.
    LobbyFade,   ///< The lobby halfway faded in, its variant cards among it, held still.
    Deal,        ///< Frame after frame of the cards being dealt.
    Table,       ///< A trick in play, held still.
};

void setTheScene(World& world, Player& player, Scene scene) {
    if (scene == Scene::LobbyFade) {
        player.tap(guestButton);
        if (!world.runUntil([&] { return player.client().account.profile.isLoggedIn(); }))
            throw Failure("not signed in: " + player.describeScreen());
        return world.runFor(lobbyFadeTime);
    }
    logInAsGuest(player);
    if (scene == Scene::LobbySlide) {
        player.tap("PanelLobby/Friends");
        world.step();
        world.step();
        return;
    }
    playNow(player, GameMode::Ihaleli);
    player.waitFor("StartGameButton");
    player.tap("StartGameButton");
    if (scene == Scene::Deal) return world.runFor(dealStart);
    Random random(1);
    for (const auto end = world.elapsed() + playTime; world.elapsed() < end;) {
        tapTowardsMove(player, random);
        world.step();
    }
}

/// Paints the whole window at the reference size in every frame, as when all of it changes; the scene's art is made
/// before the first. The still scenes paint the same draw list again and again; the deal moves on a frame each time.
void paint(benchmark::State& state, SoftwarePainter painter, Scene scene) {
    const Fonts fonts;
    World world({.screenSize = referenceSize, .textMetrics = &fonts});
    Player& player = world.launchPlayer();
    setTheScene(world, player, scene);
    Engine& engine = player.client().engine;
    OffscreenRenderer renderer(dataFolder().string(), fonts, painter);
    renderer.render(engine);

    std::vector<double> times;
    for (auto _ : state) {
        if (scene == Scene::Deal) {
            world.step();
            renderer.render(engine);
        }
        const auto start = std::chrono::steady_clock::now();
        renderer.repaint(engine);
        times.push_back(Seconds(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(times.back());
    }
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.counters["p95_ms"] = times[times.size() * 95 / 100] * 1e3;
}

void stillScene(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1);
}

void movingScene(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(dealFrames);
}

// The names keep their slashes bare.
// clang-format off
BENCHMARK_CAPTURE(paint, software/lobby_slide, SoftwarePainter::Sdl, Scene::LobbySlide)->Apply(stillScene);
BENCHMARK_CAPTURE(paint, compositor/lobby_slide, SoftwarePainter::Compositor, Scene::LobbySlide)->Apply(stillScene);
BENCHMARK_CAPTURE(paint, software/lobby_fade, SoftwarePainter::Sdl, Scene::LobbyFade)->Apply(stillScene);
BENCHMARK_CAPTURE(paint, compositor/lobby_fade, SoftwarePainter::Compositor, Scene::LobbyFade)->Apply(stillScene);
BENCHMARK_CAPTURE(paint, software/deal, SoftwarePainter::Sdl, Scene::Deal)->Apply(movingScene);
BENCHMARK_CAPTURE(paint, compositor/deal, SoftwarePainter::Compositor, Scene::Deal)->Apply(movingScene);
BENCHMARK_CAPTURE(paint, software/table, SoftwarePainter::Sdl, Scene::Table)->Apply(stillScene);
BENCHMARK_CAPTURE(paint, compositor/table, SoftwarePainter::Compositor, Scene::Table)->Apply(stillScene);
// clang-format on

}  // namespace
}  // namespace vantorra::sim
