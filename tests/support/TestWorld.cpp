/*
 * Builds a test world that owns its clock while the test keeps a pointer to it, advances it in
 * fixed frames, and turns a failed lookup into a recorded failure plus an exception.
 */
#include "tests/support/TestWorld.h"

#include "engine/core/Seconds.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace testing_support {
namespace {

engine::WorldOptions TestOptions(uint64_t seed, engine::TestClock*& clock) {
    auto ownedClock = std::make_unique<engine::TestClock>();
    clock = ownedClock.get();
    engine::WorldOptions options;
    options.clock = std::move(ownedClock);
    options.preferences = engine::Preferences::InMemory();
    options.seed = seed;
    return options;
}

}  // namespace

// Member order matters: clock_ is set to nullptr first, then filled by TestOptions while world_ is
// built. Declared the other way round, the pointer would be wiped.
TestWorld::TestWorld(uint64_t seed) : clock_(nullptr), world_(TestOptions(seed, clock_)) {}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_.Step(kFrameSeconds);
}

void TestWorld::StepSeconds(double seconds) {
    // The tolerance stops rounding in the summed frame times from adding a frame.
    const double end = world_.time().GameTime() + seconds - engine::kTimeTolerance;
    while (world_.time().GameTime() < end && !world_.IsShutDown()) world_.Step(kFrameSeconds);
}

engine::GameObject& TestWorld::Get(std::string_view path) const {
    engine::GameObject* found = world_.Find(path);
    if (found == nullptr) {
        ADD_FAILURE() << "no object at " << path;
        throw std::runtime_error("missing object");
    }
    return *found;
}

}  // namespace testing_support
