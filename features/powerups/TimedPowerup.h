#pragma once
// TimedPowerup: the common run of the three timed power-ups (Miracle Rain, Anti Bug, Be Like Bee):
// an effect that runs on its countdown and a recharge that starts with it.
//
// Rules:
// - Activate(false): a running effect countdown is stopped without firing and a fresh one (stored
//   values cleared) runs for int(ActivedTime) seconds, so a second use restarts the effect at full
//   length. Then the kind's effect is applied (ApplyEffect: board, tab hooks and particle, multiplier,
//   its GameSetting flag) and "Booster_Activate" is raised.
// - ActivateXn(n): the same with int(ActivedTime * n) seconds (the product in double, then truncated)
//   and the particle given ActivedTime * n. A multiplier that would give no time at all (n < 1) is
//   logged and taken as 1, so an effect never starts without a countdown to end it.
// - Activate(true): only the kind's effect and the event, for an effect whose countdown was restored
//   running (the indicator row calls it when it starts).
// - DeActivate (the effect countdown's completion) is the kind's own; it clears the kind's flag
//   before any view hook runs and always raises "Booster_Deactivate".
// - StartWaiting: the recharge runs for RechargeMinutes() minutes + int(ReloadTime) seconds (a
//   running recharge is left alone), then the indicator row shows the effect (StartWaitingIndicator).
//   A grant while recharging therefore leaves the recharge end unchanged.
// - Activate(long) does nothing here (only Miracle Rain has one).

#include <memory>

#include "features/powerups/AbstractPowerup.h"
#include "features/powerups/PowerUpType.h"

class TimedPowerup : public AbstractPowerup {
public:
    virtual PowerUpType Kind() const = 0;

    void WakeUp() override;
    void Activate(bool init) override;
    void Activate(long second) override;
    void ActivateXn(int n) override;
    void StartWaiting() override;
    double ReloadTime() const override;

    // Whole seconds of the recharge that StartWaiting schedules.
    int RechargeSeconds() const;

protected:
    TimedPowerup() = default;

    virtual std::unique_ptr<Upgrader> MakeUpgrader() const = 0;
    virtual int RechargeMinutes() const = 0;
    // The kind's steps between the new countdown and the event: board, tab hooks and particle
    // (given `particleTime`), multiplier and flag.
    virtual void ApplyEffect(float particleTime) = 0;

    // A fresh effect countdown of `seconds`, with DeActivate on its completion.
    void StartEffectCountdown(int seconds);
    void StartEffect(double spanSeconds, bool freshCountdown);
};
