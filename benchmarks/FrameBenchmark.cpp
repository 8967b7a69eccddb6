/*
 * Measures the engine on one large scene: a frame with moving rows that is updated and drawn, an
 * update in which no task is due, and the building of the scene itself. The first two build the
 * scene before their timed loop, while the last builds a new one in every iteration.
 */
#include <benchmark/benchmark.h>

#include "HeapCount.h"
#include "platform/engine/DrawList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Tasks.h"
#include "platform/engine/Text.h"
#include "platform/engine/Tweens.h"

namespace vantorra {
namespace {

constexpr int rowCount = 250;
// Must not exceed rowCount, as each tween takes a row of its own by its index under the root.
constexpr int tweenCount = 100;

/// 1,000 nodes, all on screen: rows of a box, two images and a text.
void buildScene(Node& root) {
    for (int i = 0; i < rowCount; ++i) {
        // Rows start 5 apart but are 80 high, so they overlap; the last starts at 5 * 249 = 1245.
        const Place place{{0, 5 * static_cast<float>(i)}, {600, 80}, Anchor::Top};
        auto& row = root.add<Box>("Row", place, BoxStyle{.fill = rgb(0x12303A), .radius = 16});
        row.add<Image>("Avatar", {{50, 0}, {60, 60}, Anchor::Left}, "pictures/avatar");
        row.add<Image>("Coin", {{-50, 0}, {30, 30}, Anchor::Right}, "pictures/coin");
        row.add<Text>("Name", {.size = {300, 40}}, "Misafir_7C2E");
    }
}

void frame(benchmark::State& state) {
    const ApproximateTextMetrics metrics;
    Engine engine(referenceSize, metrics);
    buildScene(engine.root());
    Tweens tweens(engine);
    for (int i = 0; i < tweenCount; ++i) {
        Node& row = engine.root().child(i);
        // Looped because three seconds of motion would be over after about 188 frames of 16 ms.
        tweens.play(moveXTo(row, 50, 1s)).append(rotateTo(row, 5, 1s)).append(moveXTo(row, 0, 1s)).loop();
    }
    DrawList list;
    const std::int64_t before = heapAllocations();
    for (auto _ : state) {
        engine.update(16ms);
        engine.draw(list);
    }
    state.counters["heap_allocs"] =
        benchmark::Counter(static_cast<double>(heapAllocations() - before), benchmark::Counter::kAvgIterations);
    state.counters["drawn"] = static_cast<double>(list.items().size());
}

/// What a simulated client pays for a frame in which nothing is due.
void idle_frame(benchmark::State& state) {
    const ApproximateTextMetrics metrics;
    Engine engine(referenceSize, metrics);
    buildScene(engine.root());
    Tasks tasks(engine);
    // An hour is 72,000 updates of 50 ms, so the task is there to be checked but hardly ever runs.
    tasks.start().every(1h, [] {});
    for (auto _ : state) engine.update(50ms);
}

void build_scene(benchmark::State& state) {
    const ApproximateTextMetrics metrics;
    // The engine is a temporary that dies at the end of the statement, so tearing the scene down
    // is timed too.
    for (auto _ : state) buildScene(Engine(referenceSize, metrics).root());
}

BENCHMARK(frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(idle_frame);
BENCHMARK(build_scene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantorra
