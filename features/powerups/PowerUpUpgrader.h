#pragma once
// PowerUpUpgrader: the price curve shared by the four power-up upgraders. A step from level L costs
// round(L^exponent * constant * m), halves to even, with m the tuning's upgrade-price multiplier
// (GameConfigManager, default 1) read at each call. Everything else (maximum level 3000, level 1
// after Wakeup, affordability, the steps) is the Upgrader's.
//
//   kind          constant  exponent
//   Miracle Rain  500       2.25
//   Anti Bug      900       2.25
//   Be Like Bee   750       2.549999952316284 (the single-precision 2.55, widened)
//   Scarecrow     1000      2.25
//
// Level 1 prices 500, 900, 750 and 1000; level 2 prices 2378, 4281, 4392 and 4757.

#include "board/Upgrader.h"

class PowerUpUpgrader : public Upgrader {
public:
    using Upgrader::GetCost;
    double GetCost(int level) const override;

protected:
    PowerUpUpgrader(double constant, double exponent) : constant_(constant), exponent_(exponent) {}

private:
    double constant_;
    double exponent_;
};
