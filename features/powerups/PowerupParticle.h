#pragma once
// PowerupParticle: the particle effect shown while a timed power-up runs (MiracleRainParticle,
// AntibugParticle, BeLikeBeeParticle). The power-up tab's controller keeps them in its list and a
// power-up takes the first one of its kind.
//
// - Activate(seconds): the particle system's object is switched on when it is not active in the
//   scene, and the system plays with its children. The length does not change what is shown.
// - DeActivate: the system stops with its children.
// - Without a particle system both do nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/powerups/PowerUpType.h"

namespace engine {
class ParticleSystem;
}

class PowerupParticle : public engine::Component {
public:
    PowerUpType powerUpType = PowerUpType::MiracleRain;
    engine::Ref<engine::ParticleSystem> particle;

    virtual void Activate(float powerupActivateTime);
    virtual void DeActivate();
};
