#pragma once
// ScareCrowUpgrader: the level of the Scarecrow power-up and its price curve (see PowerUpUpgrader).

#include "features/powerups/PowerUpUpgrader.h"

class ScareCrowUpgrader : public PowerUpUpgrader {
public:
    ScareCrowUpgrader() : PowerUpUpgrader(1000, 2.25) {}
};
