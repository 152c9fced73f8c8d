/*
 * Plays and stops one particle system, resolved through its Ref at each call.
 */
#include "features/powerups/PowerupParticle.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"

void PowerupParticle::Activate(float /*powerupActivateTime*/) {
    engine::ParticleSystem* system = particle.Get();
    if (system == nullptr) return;
    // Switched on first, so that Play acts on an object that was left inactive.
    if (!system->gameObject().activeInHierarchy()) system->gameObject().SetActive(true);
    system->Play(true);
}

void PowerupParticle::DeActivate() {
    if (engine::ParticleSystem* system = particle.Get()) system->Stop(true);
}
