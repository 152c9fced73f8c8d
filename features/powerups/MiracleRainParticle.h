#pragma once
// MiracleRainParticle: the particle effect shown while Miracle Rain runs (see PowerupParticle).

#include "features/powerups/PowerupParticle.h"

class MiracleRainParticle : public PowerupParticle {
public:
    MiracleRainParticle() { powerUpType = PowerUpType::MiracleRain; }
};
