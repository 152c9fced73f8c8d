#pragma once
// BeLikeBeePowerUp: for a while all production is tripled (GameSetting::boosterProduction = 3).
//
// Numbers (L = level): value L + 9; the effect and the reload both last the value in seconds; the
// recharge is 4 min + int(value) s. Level 1 runs 10 s and recharges 4 min 10 s; ActivateXn(2) at
// level 3 runs 24 s.
//
// Start: the tab controller runs the buffed trees and the particle, the multiplier becomes 3,
// beLikeBeeActive is set. End: beLikeBeeActive cleared, the tab controller's end hook (the trees stay
// buffed while another booster runs) and the particle stopped, the multiplier back to 1;
// "Booster_Deactivate".

#include "features/powerups/TimedPowerup.h"

class BeLikeBeePowerUp : public TimedPowerup {
public:
    static constexpr double kProduction = 3;

    PowerUpType Kind() const override { return PowerUpType::BeLikeBee; }
    std::string Description() const override;
    double GetValue(int level) const override;
    double ActivedTime() const override { return GetCurrentValue(); }
    void DeActivate() override;

protected:
    std::unique_ptr<Upgrader> MakeUpgrader() const override;
    int RechargeMinutes() const override { return 4; }
    void ApplyEffect(float particleTime) override;
};
