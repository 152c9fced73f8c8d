/*
 * Each draw looks up the current World afresh and uses its random source, so no generator state
 * lives here.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"
#include "engine/random/RandomSource.h"

namespace engine {

int Random::Range(int min, int max) { return World::Current().random().Range(min, max); }
float Random::Range(float min, float max) { return World::Current().random().Range(min, max); }
float Random::Value01() { return World::Current().random().Value01(); }

}  // namespace engine
