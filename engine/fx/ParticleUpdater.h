#pragma once
// ParticleUpdater: steps every particle system of a World once per frame in the Animation phase, in the
// order the systems woke, and owns the random stream they all draw from.
//
// The stream is seeded from a copy of the World's random source when the first system appears, so a
// seeded World gives the same particles every run while the game's own draws are left untouched.
// The list is walked by index with liveness checks; systems made during the pass are first stepped
// in the next frame, and dead ones are dropped after the pass.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/random/RandomSource.h"

namespace engine {

class ParticleSystem;

class ParticleUpdater : public WorldSystem {
public:
    explicit ParticleUpdater(World& world);
    ~ParticleUpdater() override;

    void Add(ParticleSystem& system);
    RandomSource& random() { return random_; }

private:
    void StepAll();

    World& world_;
    World::HookId hook_ = 0;
    RandomSource random_;
    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace engine
