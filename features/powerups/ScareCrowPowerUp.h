#pragma once
// ScareCrowPowerUp: a passive upgrade with no effect period. Its value is the away-earnings rate in
// coins per second: ceil(D * (3L + 5) * 0.01), D being the board's income per second
// (BoardManager::TotalPlantTreeDps) and the product D * (3L + 5) formed first.
//
// It has a recharge timer (made at wake-up, never scheduled) and no effect timer; activating,
// deactivating and StartWaiting do nothing, and its effect and reload times are 0.

#include "features/powerups/AbstractPowerup.h"

class ScareCrowPowerUp : public AbstractPowerup {
public:
    std::string Description() const override;
    void WakeUp() override;
    double GetValue(int level) const override;
    double ActivedTime() const override { return 0; }
    double ReloadTime() const override { return 0; }
    void Activate(bool /*init*/) override {}
    void Activate(long /*second*/) override {}
    void DeActivate() override {}
    void StartWaiting() override {}

    // The value for a given board income, for the away earnings and the tests.
    static double ValueFor(double boardIncome, int level);
};
