#pragma once
// ParticleSystem: a drawable emitter of simple particles (coloured squares or a sprite), each with a
// lifetime, a speed, a size and gravity, drawn as quads in the order of the drawing pass.
//
//   auto& sparks = object.AddComponent<ParticleSystem>(settings);   // plays by itself (playOnAwake)
//   sparks.Stop();                                                  // live sparks run out their lives
//
// Rules:
// - Particles move in the Animation phase of each frame on game time, only while the component is
//   active and enabled; otherwise they wait where they are.
// - Play starts a cycle: emission over time plus the bursts at their times. A looping system cycles for
//   ever; a non-looping one stops emitting after `duration` and stops playing once its last particle
//   dies. Play on a system already playing does nothing. Play on an object inactive in the hierarchy
//   switches the object on first (its own flag; ancestors are left as they are).
// - With playOnAwake, each time the object is switched on the system starts over (particles cleared)
//   in the next step; it reads as playing from that moment, and a Stop before the step cancels it.
//   Settings may still be changed right after AddComponent.
// - Stop ends emission (isPlaying turns false) and lets live particles finish; Clear removes them.
//   Both, like Play, also reach the systems on descendant objects when withChildren is set.
// - Emit(n) adds n particles now, playing or not. At most `maxParticles` live at once; the pool is sized
//   once, so a steady frame allocates nothing.
// - Random draws come from the World's particle random stream (see ParticleUpdater), so a seeded World
//   repeats the same particles.
// - Lengths are in the object's local units; with SimulationSpace::World they are carried into world
//   units through the object's transform when a particle is emitted, and particles stay put when the
//   object moves afterwards.

#include <string>
#include <utility>
#include <vector>

#include "engine/fx/ParticleSettings.h"
#include "engine/render/Drawable.h"

namespace engine {

class ParticleUpdater;

class ParticleSystem : public Drawable {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings initialSettings) : settings(std::move(initialSettings)) {}

    // Read at every step and draw: change freely.
    ParticleSettings settings;

    void Play(bool withChildren = true);
    // The same as Play; reads well where game code switches an effect on.
    void Activate(bool withChildren = true) { Play(withChildren); }
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return playing_ || (awakePlayPending_ && settings.playOnAwake); }
    bool isEmitting() const { return emitting_ || (awakePlayPending_ && settings.playOnAwake); }
    float duration() const { return settings.duration; }
    float time() const { return static_cast<float>(time_); }  // seconds into the current cycle
    int particleCount() const { return static_cast<int>(particles_.size()); }

    struct Particle {
        Vector2 position;  // local or world units, by the simulation space
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Color color;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    void Draw(DrawList& out) override;
    void Awake() override;
    void OnEnable() override;

private:
    friend class ParticleUpdater;

    void Tick(float deltaTime);
    void PlaySelf();
    void StopSelf();
    void StartCycle();
    std::vector<ParticleSystem*> Family(bool withChildren, bool includeInactive);

    void AgeParticles(float deltaTime, const Affine2D& localToWorld);
    void EmitOverStep(double deltaTime, const Affine2D& localToWorld);
    void EmitBetween(double from, double to, double untilStepEnd, bool includeEnd, const Affine2D& localToWorld);
    void Spawn(float age, const Affine2D& localToWorld);
    void Integrate(Particle& particle, float seconds, Vector2 gravity) const;
    Vector2 Gravity(const Affine2D& localToWorld) const;
    ParticleUpdater& Updater();
    void ResolveSprite();

    std::vector<Particle> particles_;
    ParticleUpdater* updater_ = nullptr;  // the World's, which outlives every component
    double time_ = 0.0;
    double emissionDebt_ = 0.0;  // fractional particles owed by the emission rate
    bool playing_ = false;
    bool emitting_ = false;
    bool awakePlayPending_ = false;

    std::string resolvedSprite_;
    TextureHandle texture_;
    UvRect uv_;
};

}  // namespace engine
