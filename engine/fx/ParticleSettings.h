#pragma once
// ParticleSettings: how a ParticleSystem emits and moves its particles. Lengths (speeds, sizes, the
// shape radius, gravity) are in the object's local units: world units for an effect in the scene,
// canvas units for one under a canvas (where sizes are in the hundreds).

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

// A value drawn uniformly between min and max (both ends possible) for each particle.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads as itself
    constexpr FloatRange(float low, float high) : min(low), max(high) {}
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 10;
};

enum class EmitterShape {
    Point,   // from the origin, in every direction
    Circle,  // from anywhere inside `radius`, outwards from the centre
    Cone,    // from a base line `radius` wide either side of the origin, within `angle` degrees of +y
};

enum class SimulationSpace {
    Local,  // particles move with the object
    World,  // particles stay where they were emitted when the object moves
};

struct ParticleSettings {
    float duration = 5.0f;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;  // plays by itself each time the object is switched on

    FloatRange startLifetime{5.0f};
    FloatRange startSpeed{5.0f};
    FloatRange startSize{1.0f};
    Color startColor = Color::White();
    Vector2 gravity{};  // acceleration, local units per second squared

    float rateOverTime = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 1.0f;
    float angle = 25.0f;

    // Over each particle's life, its colour is multiplied by a blend from `colorOverLifetimeStart` to
    // `colorOverLifetimeEnd` (an alpha fade is an end colour with alpha 0) and its size by a blend
    // from `sizeOverLifetimeStart` to `sizeOverLifetimeEnd`.
    Color colorOverLifetimeStart = Color::White();
    Color colorOverLifetimeEnd = Color::White();
    float sizeOverLifetimeStart = 1.0f;
    float sizeOverLifetimeEnd = 1.0f;

    std::string sprite;  // a sprite name; empty draws plain squares
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;  // the pool's size: emission beyond it is dropped
};

}  // namespace engine
