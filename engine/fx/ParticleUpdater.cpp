#include "engine/fx/ParticleUpdater.h"

#include "engine/fx/ParticleSystem.h"

namespace engine {
namespace {

// Keeps the particle stream apart from the game's stream it was seeded from.
constexpr uint64_t kStreamSalt = 0x9E37'79B9'7F4A'7C15ULL;

uint64_t SeedFrom(const RandomSource& gameRandom) {
    RandomSource copy = gameRandom;  // a copy: the game's own sequence does not move
    const uint64_t high = copy.NextUInt32();
    const uint64_t low = copy.NextUInt32();
    return ((high << 32) | low) ^ kStreamSalt;
}

}  // namespace

ParticleUpdater::ParticleUpdater(World& world) : world_(world), random_(SeedFrom(world.random())) {
    hook_ = world_.AddPhaseHook(FramePhase::Animation, [this] { StepAll(); });
}

ParticleUpdater::~ParticleUpdater() { world_.RemovePhaseHook(hook_); }

void ParticleUpdater::Add(ParticleSystem& system) { systems_.emplace_back(system); }

void ParticleUpdater::StepAll() {
    const float deltaTime = world_.time().DeltaTime();
    const size_t count = systems_.size();
    for (size_t i = 0; i < count; ++i) {
        ParticleSystem* system = systems_[i].Get();
        if (system == nullptr || !system->isActiveAndEnabled()) continue;
        system->Tick(deltaTime);
    }
    std::erase_if(systems_, [](const Ref<ParticleSystem>& system) { return !system; });
}

}  // namespace engine
