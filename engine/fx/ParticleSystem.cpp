/*
 * Emits, moves and draws a pool of short-lived particles. ParticleUpdater, where Awake registers
 * the system, supplies the random stream. Tick ages the live particles first and then walks the
 * emission cycle over the same step, giving each new particle the age it would have by the step's
 * end, so the result depends less on frame length. playing_ outlasts emitting_ in a system that
 * does not loop, until its last particle dies. Draw turns whatever is in the pool into quads and
 * changes no particle.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleUpdater.h"
#include "engine/random/RandomSource.h"
#include "engine/render/Sprites.h"

namespace engine {
namespace {

// Frame deltas are floats summed in doubles: a time this close to a cycle's end counts as reaching it.
constexpr double kEpsilon = 1e-6;
// Gives a zero or negative duration a real length, so every pass through the cycle covers some
// time.
constexpr double kShortestCycle = 1e-3;
// A huge step on a short looping cycle would otherwise walk many cycles; later ones add nothing new.
constexpr int kMaxCyclesPerStep = 64;

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

float DrawFrom(RandomSource& random, FloatRange range) { return random.Range(range.min, range.max); }

}  // namespace

void ParticleSystem::Awake() { Updater().Add(*this); }

// Only marks the start; Tick begins the cycle and checks playOnAwake again, so turning that
// setting off before the step cancels it. Without playOnAwake, particles and cycle stay as they
// were and carry on from there.
void ParticleSystem::OnEnable() {
    if (!settings.playOnAwake) return;
    particles_.clear();
    playing_ = false;
    emitting_ = false;
    awakePlayPending_ = true;
}

ParticleUpdater& ParticleSystem::Updater() {
    if (updater_ == nullptr) updater_ = &world().GetSystem<ParticleUpdater>();
    return *updater_;
}

// --- control ------------------------------------------------------------------------------------

void ParticleSystem::Play(bool withChildren) {
    // Must come before Family, which leaves out inactive systems here. Any start that OnEnable
    // leaves pending is taken over by PlaySelf.
    if (!gameObject().activeInHierarchy()) gameObject().SetActive(true);
    for (ParticleSystem* system : Family(withChildren, false)) system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren) {
    // Unlike Play, this includes inactive systems, so one that was switched off in mid-cycle does
    // not resume later.
    for (ParticleSystem* system : Family(withChildren, true)) system->StopSelf();
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren, true)) system->particles_.clear();
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren, bool includeInactive) {
    if (!withChildren) return {this};
    std::vector<ParticleSystem*> family = gameObject().GetComponentsInChildren<ParticleSystem>(includeInactive);
    // Keeps this system in the list even when the search leaves it out.
    if (std::find(family.begin(), family.end(), this) == family.end()) family.insert(family.begin(), this);
    return family;
}

void ParticleSystem::PlaySelf() {
    // Cleared first, or the next Tick would start the cycle a second time and reset its time.
    awakePlayPending_ = false;
    // A system that does not loop still counts as playing after its emission ends, so Play is
    // ignored until the last particle dies.
    if (playing_) return;
    StartCycle();
}

void ParticleSystem::StopSelf() {
    awakePlayPending_ = false;
    playing_ = false;
    emitting_ = false;
}

// Live particles are left alone: playing again after a Stop adds to those still finishing.
void ParticleSystem::StartCycle() {
    playing_ = true;
    emitting_ = true;
    time_ = 0.0;
    emissionDebt_ = 0.0;
}

// New particles start at age zero. A count of zero or less adds nothing, and Spawn drops what
// exceeds the pool.
void ParticleSystem::Emit(int count) {
    const Affine2D localToWorld = transform().LocalToWorld();
    for (int i = 0; i < count; ++i) Spawn(0.0f, localToWorld);
}

// --- stepping -----------------------------------------------------------------------------------

void ParticleSystem::Tick(float deltaTime) {
    if (awakePlayPending_) {
        awakePlayPending_ = false;
        if (settings.playOnAwake) StartCycle();
    }
    // A stopped system with live particles still steps, so they can finish.
    if (!playing_ && particles_.empty()) return;
    const Affine2D localToWorld = transform().LocalToWorld();
    // Ageing must come before emission: new particles already arrive with their age at the end of
    // the step, and the other order would move them twice.
    AgeParticles(deltaTime, localToWorld);
    if (emitting_) EmitOverStep(deltaTime, localToWorld);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::AgeParticles(float deltaTime, const Affine2D& localToWorld) {
    const Vector2 gravity = Gravity(localToWorld);
    for (size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        Integrate(particle, deltaTime, gravity);
        if (particle.age + static_cast<float>(kEpsilon) >= particle.lifetime) {
            // The index stays put because the particle swapped in has not been stepped yet.
            particle = particles_.back();  // order does not matter: swap the last one in
            particles_.pop_back();
        } else {
            ++i;
        }
    }
}

void ParticleSystem::Integrate(Particle& particle, float seconds, Vector2 gravity) const {
    // Velocity changes before position and the new velocity is used: from rest, gravity of -10
    // over 0.1 s gives velocity -1 and a move of -0.1.
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
}

Vector2 ParticleSystem::Gravity(const Affine2D& localToWorld) const {
    if (settings.simulationSpace == SimulationSpace::Local) return settings.gravity;
    // World-space particles hold velocities in world units, so gravity goes through the transform
    // just as their starting velocity does in Spawn.
    return localToWorld.TransformVector(Vector3(settings.gravity)).XY();
}

// Walks the step through the cycle, wrapping (looping) or ending (not) at the cycle's end.
void ParticleSystem::EmitOverStep(double deltaTime, const Affine2D& localToWorld) {
    const double cycle = std::max(static_cast<double>(settings.duration), kShortestCycle);
    double from = time_;
    double left = deltaTime;
    // With a looping cycle of 1 s, time 0.9 and a step of 0.25, the first pass emits over 0.9 to
    // 1, leaves 0.15, and the second emits over 0 to 0.15, where time_ ends.
    for (int cycles = 0; cycles < kMaxCyclesPerStep; ++cycles) {
        const double to = from + left;
        if (to + kEpsilon < cycle) {
            EmitBetween(from, to, left, false, localToWorld);
            time_ = to;
            return;
        }
        EmitBetween(from, cycle, left, !settings.looping, localToWorld);
        // A step that ends within kEpsilon short of the cycle's end would otherwise leave a small
        // negative remainder.
        left = std::max(0.0, to - cycle);
        if (!settings.looping) {
            time_ = cycle;
            emitting_ = false;
            return;
        }
        from = 0.0;
    }
    // Reached only when the pass limit runs out; the rest of the step is discarded.
    time_ = 0.0;
}

// Emits what falls in cycle times [from, to) (to included at the end of a last cycle). `untilStepEnd`
// is the time from `from` to the end of the step, so each particle starts with the age it has by then.
void ParticleSystem::EmitBetween(double from, double to, double untilStepEnd, bool includeEnd,
                                 const Affine2D& localToWorld) {
    for (const ParticleBurst& burst : settings.bursts) {
        const double at = burst.time;
        // The end is left out so that a burst on the border between two steps fires once, in the
        // later one. A burst at exactly the duration fires only in a system that does not loop.
        const bool inside = at >= from && (at < to || (includeEnd && at <= to + kEpsilon));
        if (!inside) continue;
        const auto age = static_cast<float>(untilStepEnd - (at - from));
        for (int i = 0; i < burst.count; ++i) Spawn(age, localToWorld);
    }
    // Written as a negation so that a NaN rate also returns.
    if (!(settings.rateOverTime > 0.0f)) return;
    const double rate = settings.rateOverTime;
    // At 10 per second over 0.25 s the debt is 2.5: two particles spawn, due 0.15 s and 0.05 s
    // before the end, and 0.5 carries over to the next call.
    emissionDebt_ += rate * (to - from);
    while (emissionDebt_ >= 1.0) {
        emissionDebt_ -= 1.0;
        // This particle was due emissionDebt_ / rate seconds before `to`.
        const auto age = static_cast<float>(untilStepEnd - (to - from) + emissionDebt_ / rate);
        Spawn(age, localToWorld);
    }
}

void ParticleSystem::Spawn(float age, const Affine2D& localToWorld) {
    const size_t capacity = static_cast<size_t>(std::max(0, settings.maxParticles));
    if (particles_.capacity() < capacity) particles_.reserve(capacity);
    // A full pool returns before any random draw, so dropped particles do not advance the stream.
    if (particles_.size() >= capacity) return;

    RandomSource& random = Updater().random();
    Vector2 position;
    Vector2 direction;
    switch (settings.shape) {
        case EmitterShape::Point: {
            const float angle = random.Range(0.0f, 360.0f) * kDegreesToRadians;
            direction = {std::cos(angle), std::sin(angle)};
            break;
        }
        case EmitterShape::Circle: {
            // The square root spreads particles evenly over the disc's area: a draw of 0.25 lands
            // at half the radius, which encloses a quarter of the area.
            const float distance = settings.radius * std::sqrt(random.Value01());
            const float angle = random.Range(0.0f, 360.0f) * kDegreesToRadians;
            direction = {std::cos(angle), std::sin(angle)};
            position = direction * distance;
            break;
        }
        case EmitterShape::Cone: {
            position = {random.Range(-settings.radius, settings.radius), 0.0f};
            const float angle = random.Range(-settings.angle, settings.angle) * kDegreesToRadians;
            // Sine and cosine are swapped compared with the other shapes, so angle 0 points along
            // +y.
            direction = {std::sin(angle), std::cos(angle)};
            break;
        }
    }
    Particle particle;
    // The order of the draws matters: changing it gives a seeded World different particles.
    particle.velocity = direction * DrawFrom(random, settings.startSpeed);
    particle.size = DrawFrom(random, settings.startSize);
    particle.lifetime = DrawFrom(random, settings.startLifetime);
    particle.color = settings.startColor;
    particle.position = position;
    if (settings.simulationSpace == SimulationSpace::World) {
        particle.position = localToWorld.TransformPoint(Vector3(position)).XY();
        particle.velocity = localToWorld.TransformVector(Vector3(particle.velocity)).XY();
        // Size is a single number, so it takes the mean scale of the two axes: scales of 2 and 8
        // give a determinant of 16 and a factor of 4. The absolute value covers mirrored objects.
        particle.size *= std::sqrt(std::abs(localToWorld.Determinant()));
    }
    // Moves the particle in one go to where it is at the end of the step; one whose life is over
    // by then is never added.
    Integrate(particle, std::max(0.0f, age), Gravity(localToWorld));
    if (particle.age + static_cast<float>(kEpsilon) >= particle.lifetime) return;
    particles_.push_back(particle);
}

// --- drawing ------------------------------------------------------------------------------------

void ParticleSystem::ResolveSprite() {
    // A name that was not found is remembered too, so it is not searched for again until the
    // setting changes.
    if (settings.sprite == resolvedSprite_) return;
    resolvedSprite_ = settings.sprite;
    texture_ = {};
    uv_ = {};
    if (resolvedSprite_.empty()) return;
    if (const Sprite* sprite = Sprites::Find(resolvedSprite_)) {
        texture_ = sprite->texture;
        uv_ = sprite->uv;
    }
}

void ParticleSystem::Draw(DrawList& out) {
    if (particles_.empty()) return;
    ResolveSprite();
    const bool local = settings.simulationSpace == SimulationSpace::Local;
    const Affine2D localToWorld = transform().LocalToWorld();
    for (const Particle& particle : particles_) {
        // A lifetime of zero or less reads as the end of life, which avoids dividing by zero.
        const float life = particle.lifetime > 0.0f ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
        const float half = 0.5f * particle.size * Lerp(settings.sizeOverLifetimeStart, settings.sizeOverLifetimeEnd, life);
        const Color color =
            particle.color * Color::Lerp(settings.colorOverLifetimeStart, settings.colorOverLifetimeEnd, life);
        const Vector2 c = particle.position;
        Vector2 corners[4] = {{c.x - half, c.y - half}, {c.x - half, c.y + half}, {c.x + half, c.y + half},
                              {c.x + half, c.y - half}};
        // Local particles are transformed at each draw, so they follow the object; world ones
        // already hold world positions.
        if (local) {
            for (Vector2& corner : corners) corner = localToWorld.TransformPoint(Vector3(corner)).XY();
        }
        out.AddQuad(texture_, corners, color, uv_);
    }
}

}  // namespace engine
