#pragma once
// MiracleRainUpgrader: the level of the Miracle Rain power-up and its price curve (see PowerUpUpgrader).

#include "features/powerups/PowerUpUpgrader.h"

class MiracleRainUpgrader : public PowerUpUpgrader {
public:
    MiracleRainUpgrader() : PowerUpUpgrader(500, 2.25) {}
};
