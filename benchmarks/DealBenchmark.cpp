/*
 * Times whole deals, each played and scored in one iteration, for several rule sets and for two
 * kinds of players. The registered functions pick the players and hand over to a shared loop,
 * which also counts heap allocations and reports an error if there were any.
 */
#include <benchmark/benchmark.h>

#include "HeapCount.h"
#include "platform/device/Random.h"
#include "sim/SelfPlay.h"
#include "variants/esli/EsliRules.h"
#include "variants/gommeli/GommeliRules.h"
#include "variants/ihaleli/IhaleliRules.h"
#include "variants/ihalesiz/IhalesizRules.h"

namespace vantorra::sim {
namespace {

void playDeals(benchmark::State& state, const VariantRules& rules, SelfPlay::Players players) {
    Random generator(0);
    SelfPlay play(rules, players, generator);
    // Read after the setup, so what the generator and the player allocate while being built is not
    // held against the deals.
    const std::int64_t before = heapAllocations();
    for (auto _ : state) benchmark::DoNotOptimize(rules.scoreDeal(play.playDeal()));
    const auto allocated = static_cast<double>(heapAllocations() - before);
    state.counters["heap_allocs"] = benchmark::Counter(allocated, benchmark::Counter::kAvgIterations);
    // Tests the total, not the average: 3 allocations in 1,000 iterations show as 0.003 and still
    // fail.
    if (allocated > 0) state.SkipWithError("a deal allocated heap memory");
}

void random_deal(benchmark::State& state, const VariantRules& rules) {
    playDeals(state, rules, SelfPlay::Players::Random);
}

void bot_deal(benchmark::State& state, const VariantRules& rules) {
    playDeals(state, rules, SelfPlay::Players::Bots);
}

BENCHMARK_CAPTURE(random_deal, ihaleli, ihaleliRules());
BENCHMARK_CAPTURE(random_deal, ihalesiz, ihalesizRules(false));
BENCHMARK_CAPTURE(random_deal, esli, esliRules());
BENCHMARK_CAPTURE(random_deal, gommeli, gommeliRules());
BENCHMARK_CAPTURE(bot_deal, ihaleli, ihaleliRules());
BENCHMARK_CAPTURE(bot_deal, ihalesiz, ihalesizRules(false));
BENCHMARK_CAPTURE(bot_deal, ihalesiz_new, ihalesizRules(true));
BENCHMARK_CAPTURE(bot_deal, esli, esliRules());
BENCHMARK_CAPTURE(bot_deal, gommeli, gommeliRules());

}  // namespace
}  // namespace vantorra::sim
