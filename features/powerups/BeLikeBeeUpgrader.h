#pragma once
// BeLikeBeeUpgrader: the level of the Be Like Bee power-up and its price curve (see PowerUpUpgrader).

#include "features/powerups/PowerUpUpgrader.h"

class BeLikeBeeUpgrader : public PowerUpUpgrader {
public:
    BeLikeBeeUpgrader() : PowerUpUpgrader(750, static_cast<double>(2.55f)) {}
};
