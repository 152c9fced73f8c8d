#pragma once
// The measured loop of the frame benchmarks: one World::Step per benchmark iteration at 60 fps,
// and the heap allocations per frame reported as the counter "allocations_per_frame".

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/World.h"

namespace bench {

inline void SettleFrames(engine::World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
}

// `beforeFrame` runs ahead of every measured frame (its work is measured with the frame).
template <class BeforeFrame = void (*)()>
inline void StepFramesCountingAllocations(benchmark::State& state, engine::World& world, BeforeFrame beforeFrame = [] {}) {
    const uint64_t before = AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        beforeFrame();
        world.Step(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames > 0 ? frames : 1);
}

}  // namespace bench
