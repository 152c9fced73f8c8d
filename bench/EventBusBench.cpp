// One "On_Coin_Changed" dispatch to 100 component listeners, as every coin credit does, and the
// heap allocations it makes (the target is none). Allocations are counted by the global operator
// new replacement of this benchmark program (AllocationCounter.cpp).

#include <string>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Core.h"
#include "framework/EventDispacher.h"

namespace {

struct CoinListener : engine::Component {
    double last = 0;
    void Start() override {
        EventDispacher<double>::AddListener("On_Coin_Changed", Callback<double>(*this, &CoinListener::OnCoinChanged));
    }
    void OnCoinChanged(double coin) { last = coin; }
};

void BM_DispatchToHundredListeners(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 100; ++i) world.CreateObject("listener" + std::to_string(i)).AddComponent<CoinListener>();
    world.Step(1.0 / 60.0);  // every listener registers in Start

    double coin = 0;
    const uint64_t before = bench::AllocationCount();
    int64_t dispatches = 0;
    for (auto _ : state) {
        coin += 1;
        EventDispacher<double>::Dispatch("On_Coin_Changed", coin);
        ++dispatches;
    }
    const uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocations_per_dispatch"] =
        static_cast<double>(allocations) / static_cast<double>(dispatches);
    state.counters["listeners"] = static_cast<double>(EventDispacher<double>::ListenerCount("On_Coin_Changed"));
    if (allocations != 0) state.SkipWithError("a dispatch allocated");
}
BENCHMARK(BM_DispatchToHundredListeners);

}  // namespace
