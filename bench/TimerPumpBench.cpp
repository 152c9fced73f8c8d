// The timer pump on a busy board: 1,000 running countdowns ticked every frame, each with an update
// handler, and the heap allocations a steady frame makes (the target is none).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/FrameLoop.h"
#include "engine/core/Core.h"
#include "framework/Excute.h"
#include "framework/Lifetime.h"
#include "framework/Timer.h"

namespace {

void BM_TimerPumpFrame(benchmark::State& state) {
    engine::World world;
    world.CreateObject("Excute").AddComponent<Excute>();
    const auto count = static_cast<int>(state.range(0));
    Lifetime owner;
    std::vector<std::shared_ptr<Timer>> timers;
    int updates = 0;
    for (int i = 0; i < count; ++i) {
        auto timer = Timer::Create(owner, "BenchTimer" + std::to_string(i), true);
        timer->OnUpdate += [&updates] { ++updates; };
        timer->ScheduleTimer(24 * engine::kTicksPerHour);
        timers.push_back(std::move(timer));
    }
    for (int i = 0; i < 10; ++i) world.Step(1.0 / 60.0);  // settle: the pump has started, lists have grown

    bench::StepFramesCountingAllocations(state, world);
    state.counters["timers"] = static_cast<double>(Excute::instance->timer.size());
    benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_TimerPumpFrame)->Arg(1000);

}  // namespace
