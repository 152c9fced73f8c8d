#pragma once
// AntibugParticle: the particle effect shown while Anti Bug runs (see PowerupParticle).

#include "features/powerups/PowerupParticle.h"

class AntibugParticle : public PowerupParticle {
public:
    AntibugParticle() { powerUpType = PowerUpType::AntiBug; }
};
