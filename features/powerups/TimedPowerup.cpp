/*
 * Runs the effect and recharge countdowns shared by the timed power-ups. WakeUp must come first,
 * since it creates the timers the other methods use. Both ways of activating meet in StartEffect,
 * and the effect timer's completion leads to the kind's DeActivate.
 */
#include "features/powerups/TimedPowerup.h"

#include "engine/log/Log.h"
#include "features/powerups/PowerUpCollaborators.h"
#include "engine/time/Clock.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"

void TimedPowerup::WakeUp() {
    WakeUpgraderAndRecharge(MakeUpgrader());
    // False keeps the stored countdown, so a running effect can be restored; StartEffectCountdown
    // passes true to clear it.
    activedTimer = MakeTimer("activeTimer", false);
    activedTimer->OnComplete += Callback<>(life_, [this] { DeActivate(); });
}

double TimedPowerup::ReloadTime() const { return GetCurrentValue(); }

// The fraction is cut off: 2 minutes and a reload time of 30.9 give 150 seconds.
int TimedPowerup::RechargeSeconds() const { return RechargeMinutes() * 60 + static_cast<int>(ReloadTime()); }

void TimedPowerup::Activate(bool init) { StartEffect(ActivedTime(), !init); }

void TimedPowerup::Activate(long /*second*/) {}

void TimedPowerup::ActivateXn(int n) {
    if (n < 1) {
        engine::Log::Error("PowerUp " + name + ": ActivateXn(" + std::to_string(n) + ") gives no time; activated once");
        n = 1;
    }
    StartEffect(ActivedTime() * n, true);
}

void TimedPowerup::StartEffect(double spanSeconds, bool freshCountdown) {
    // Only the countdown is truncated: 20.5 s taken 3 times is 61.5, so the timer runs 61 s while
    // ApplyEffect gets 61.5.
    if (freshCountdown) StartEffectCountdown(static_cast<int>(spanSeconds));
    ApplyEffect(static_cast<float>(spanSeconds));
    EventDispacher<>::Dispatch(EventName::Booster_Activate);
}

void TimedPowerup::StartEffectCountdown(int seconds) {
    // The old timer is stopped before it is replaced, so its completion cannot end the new effect
    // early.
    if (EffectRunning()) activedTimer->Invalidate();
    activedTimer = MakeTimer("activeTimer", true);
    activedTimer->OnComplete += Callback<>(life_, [this] { DeActivate(); });
    activedTimer->ScheduleTimer(static_cast<int64_t>(seconds) * engine::kTicksPerSecond);
}

void TimedPowerup::StartWaiting() {
    timer->ScheduleTimer(static_cast<int64_t>(RechargeSeconds()) * engine::kTicksPerSecond);
    PowerUpCollaborators::Get().StartWaitingIndicator(Kind());
}
