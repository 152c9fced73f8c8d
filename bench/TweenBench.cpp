// One frame with 1,000 running tweens (and with 500 running sequences of two tweens each), and the
// heap allocations a steady frame makes (the target is none).

#include <string>

#include <benchmark/benchmark.h>

#include "bench/FrameLoop.h"
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

namespace {

// Fills a fresh world through setup, then steps it 120 times, 2 seconds at 60 frames a second, so
// that object creation and the first growth of buffers stay out of the measured frames.
template <class Setup>
void RunSteadyFrames(benchmark::State& state, const Setup& setup) {
    engine::World world;
    setup(world);
    for (int i = 0; i < 120; ++i) world.Step(1.0 / 60.0);  // settle: starts done, pools grown

    bench::StepFramesCountingAllocations(state, world);
    state.counters["tweens"] = static_cast<double>(world.GetSystem<engine::TweenManager>().RunningCount());
}

void BM_FrameWithThousandTweens(benchmark::State& state) {
    RunSteadyFrames(state, [](engine::World& world) {
        for (int i = 0; i < 1000; ++i) {
            engine::Transform& transform = world.CreateObject("mover" + std::to_string(i)).transform();
            auto tween = i % 2 == 0 ? engine::Tweens::Move(transform, {5.0f, 3.0f}, 0.75f)
                                    : engine::Tweens::Scale(transform, 1.2f, 0.4f).SetEase(engine::Ease::OutBack);
            // Endless loops keep the tweens from finishing, so the load stays the same however
            // many frames the benchmark runs. The empty OnUpdate gives every tween a callback,
            // which brings the cost of calling it into the frame.
            tween.SetLoops(-1, engine::LoopType::Yoyo).OnUpdate([] {});
        }
    });
}
BENCHMARK(BM_FrameWithThousandTweens);

void BM_FrameWithFiveHundredSequences(benchmark::State& state) {
    RunSteadyFrames(state, [](engine::World& world) {
        for (int i = 0; i < 500; ++i) {
            engine::Transform& transform = world.CreateObject("pulse" + std::to_string(i)).transform();
            // The scale takes 6 passes of 0.2 s, 1.2 s in all, and the joined rotation takes 0.6
            // s. The 2 s interval follows, so the sequences spend a good part of each round only
            // waiting. Looping without end keeps all 500 alive for the whole measurement.
            engine::Tweens::Sequence(transform)
                .Append(engine::Tweens::Scale(transform, 1.2f, 0.2f).SetLoops(6, engine::LoopType::Yoyo))
                .Join(engine::Tweens::RotateLocal(transform, 15.0f, 0.6f))
                .AppendInterval(2.0f)
                .AppendCallback([] {})
                .SetLoops(-1);
        }
    });
}
BENCHMARK(BM_FrameWithFiveHundredSequences);

}  // namespace
