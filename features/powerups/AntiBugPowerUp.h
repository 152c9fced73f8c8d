#pragma once
// AntiBugPowerUp: for a while bugs cut no income and are driven off the trees.
//
// Numbers (L = level, in double precision): value ceil(L^1.35 + 60), the effect's length in seconds;
// reload L^1.3 s; the recharge 5 min + int(reload) s. Level 1 runs 61 s and recharges 5 min 1 s,
// level 2 runs 63 s and recharges 5 min 2 s, level 10 runs 83 s and recharges 5 min 19 s.
//
// Start: the board view passes Anti Bug on to every tree, the tab controller runs the buffed trees and
// the particle, antiBugActive is set. End: antiBugActive cleared, the board view told, the tab
// controller's end hook (the trees go back to idle only when no booster flag is left) and the
// particle stopped; "Booster_Deactivate".

#include "features/powerups/TimedPowerup.h"

class AntiBugPowerUp : public TimedPowerup {
public:
    PowerUpType Kind() const override { return PowerUpType::AntiBug; }
    std::string Description() const override;
    double GetValue(int level) const override;
    double ActivedTime() const override { return GetCurrentValue(); }
    double ReloadTime() const override;
    void DeActivate() override;

protected:
    std::unique_ptr<Upgrader> MakeUpgrader() const override;
    int RechargeMinutes() const override { return 5; }
    void ApplyEffect(float particleTime) override;
};
