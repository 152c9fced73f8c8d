/*
 * Computes the price of one upgrade step from its level.
 */
#include "features/powerups/PowerUpUpgrader.h"

#include <cmath>

#include "framework/GameConfigManager.h"

double PowerUpUpgrader::GetCost(int level) const {
    const double multiplier = GameConfigManager::Config().GameBalancingUpgradesPricesMultiplayer;
    // Level 2 with constant 500 and multiplier 1: 2^2.25 = 4.757, times 500 = 2378.4, rounded to
    // 2378.
    return RoundHalfToEven(std::pow(static_cast<double>(level), exponent_) * constant_ * multiplier);
}
