#pragma once
// AntiBugUpgrader: the level of the Anti Bug power-up and its price curve (see PowerUpUpgrader).

#include "features/powerups/PowerUpUpgrader.h"

class AntiBugUpgrader : public PowerUpUpgrader {
public:
    AntiBugUpgrader() : PowerUpUpgrader(900, 2.25) {}
};
