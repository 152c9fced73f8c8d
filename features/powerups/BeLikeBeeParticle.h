#pragma once
// BeLikeBeeParticle: the particle effect shown while Be Like Bee runs (see PowerupParticle).

#include "features/powerups/PowerupParticle.h"

class BeLikeBeeParticle : public PowerupParticle {
public:
    BeLikeBeeParticle() { powerUpType = PowerUpType::BeLikeBee; }
};
