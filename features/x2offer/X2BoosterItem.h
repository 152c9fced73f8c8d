#pragma once
// X2BoosterItem: one power-up the x2 offer may double, as the designers set it in
// "X2Booster/X2BoosterData".

#include "features/powerups/PowerUpType.h"

struct X2BoosterItem {
    PowerUpType type = PowerUpType::MiracleRain;
    int weight = 0;  // relative chance
};
