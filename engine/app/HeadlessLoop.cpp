#include "engine/app/HeadlessLoop.h"

#include "engine/app/QuitSignals.h"
#include "engine/core/Seconds.h"
#include "engine/core/World.h"

namespace engine {

uint64_t RunHeadless(World& world, double gameSeconds, const std::function<void()>& beforeFrame,
                     const std::function<bool()>& done) {
    constexpr double kStep = 1.0 / 60.0;
    const uint64_t first = world.time().FrameCount();
    const double end = world.time().GameTime() + gameSeconds - kTimeTolerance;
    while (!world.IsShutDown()) {
        if (gameSeconds > 0 && world.time().GameTime() >= end) break;
        if (QuitSignalled()) world.RequestQuit();
        if (beforeFrame) beforeFrame();
        if (done && done()) {
            // The script's last steps (a screenshot, a quit) take effect in one more frame.
            if (!world.IsPaused()) world.Step(kStep);
            break;
        }
        if (world.QuitRequested() && world.IsPaused()) world.Shutdown();  // a paused game runs no frame to end on
        world.Step(kStep);
    }
    return world.time().FrameCount() - first;
}

}  // namespace engine
