#pragma once
// MiracleRainPowerUp: for a while every tree on the board is auto-tapped ten times a second (the
// auto-tap is the board view's, started through the tab controller's hook).
//
// Numbers (L = level): value L + 4; the effect and the reload both last the value in seconds; the
// recharge is 5 min + int(value) s. Level 1 runs 5 s and recharges 5 min 5 s.
//
// Rules beyond TimedPowerup's:
// - Activate(false) (a use from the tab) first restarts the developer frame counter's measurement;
//   ActivateXn does not.
// - Activate(second): a running effect is lengthened by `second` seconds (Timer::AddendTime);
//   otherwise an effect of `second` seconds starts with the auto-tap, the particle, the indicator
//   and the flag, and no event is raised.
// - DeActivate: ends the frame counter's measurement, clears miracleRainActive; with the tab
//   controller in the scene it stops the auto-tap, hands the tutorial on (step LookYourBoosterIsActive
//   showing: it completes, and UpgradeBooster follows unless the tab bar is hidden; without a tab bar
//   it does not follow) and stops the particle. Always raises "Booster_Deactivate".

#include "features/powerups/TimedPowerup.h"

class MiracleRainPowerUp : public TimedPowerup {
public:
    PowerUpType Kind() const override { return PowerUpType::MiracleRain; }
    std::string Description() const override;
    double GetValue(int level) const override;
    double ActivedTime() const override { return GetCurrentValue(); }

    using TimedPowerup::Activate;
    void Activate(bool init) override;
    void Activate(long second) override;
    void DeActivate() override;

protected:
    std::unique_ptr<Upgrader> MakeUpgrader() const override;
    int RechargeMinutes() const override { return 5; }
    void ApplyEffect(float particleTime) override;

private:
    static void HandTutorialOn();
};
