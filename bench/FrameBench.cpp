// One frame of a World with 1,000 idle components and 1,000 running routines, and the heap
// allocations a steady frame makes (the target is none).

#include <benchmark/benchmark.h>

#include "bench/FrameLoop.h"
#include "engine/core/Core.h"

namespace {

struct Idle : engine::Component {
    int updates = 0;
    void Update() override { ++updates; }
};

engine::Routine Ticking(int* ticks) {
    while (true) {
        co_await engine::NextFrame();
        ++*ticks;
    }
}

engine::Routine Sleeping() {
    while (true) co_await engine::WaitForSeconds(0.5f);
}

void BM_FrameWithIdleComponentsAndRoutines(benchmark::State& state) {
    engine::World world;
    int ticks = 0;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& object = world.CreateObject("object" + std::to_string(i));
        Idle& idle = object.AddComponent<Idle>();
        if (i % 2 == 0) {
            idle.StartRoutine(Ticking(&ticks));
            idle.StartRoutine(Sleeping());
        }
    }
    for (int i = 0; i < 120; ++i) world.Step(1.0 / 60.0);  // settle: starts done, buffers grown

    bench::StepFramesCountingAllocations(state, world);
    state.counters["routines"] = static_cast<double>(world.Routines().Count());
}
BENCHMARK(BM_FrameWithIdleComponentsAndRoutines);

}  // namespace
