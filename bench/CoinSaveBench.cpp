// The coin balance autosave: GameController writes the balance into the preferences every 10 s of
// play. Measured with a late-game balance that changes before every write (so no write is skipped
// as unchanged), with the heap allocations each write makes (the target is none).

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Core.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"

namespace {

void BM_CoinBalanceAutosave(benchmark::State& state) {
    engine::World world;
    world.preferences().SetString(GameSetting::Key_Money, "9876543210987654321");
    GameController& wallet = world.CreateObject("GameController").AddComponent<GameController>();
    world.Step(1.0 / 60.0);
    for (int i = 0; i < 3; ++i) {  // warm: the pending change exists and the buffers have grown
        wallet.AddCoin(1.5e5);
        wallet.SetCoin();
    }
    const uint64_t before = bench::AllocationCount();
    int64_t saves = 0;
    for (auto _ : state) {
        wallet.AddCoin(1.5e5);
        wallet.SetCoin();
        ++saves;
    }
    state.counters["allocations_per_save"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(saves > 0 ? saves : 1);
}
BENCHMARK(BM_CoinBalanceAutosave);

}  // namespace
