/*
 * Supplies the Miracle Rain values and runs its effect, which can start in two ways: a normal
 * activation through TimedPowerup, which calls back into ApplyEffect, or a grant of a given number
 * of seconds, which does its own start here. Both end in DeActivate, which also moves the tutorial
 * on.
 */
#include "features/powerups/MiracleRainPowerUp.h"

#include "engine/text/NumberText.h"
#include "engine/time/Clock.h"
#include "features/powerups/MiracleRainUpgrader.h"
#include "features/powerups/PowerUpCollaborators.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"
#include "shell/TutorialManager.h"

std::string MiracleRainPowerUp::Description() const {
    return "<color=#FDFFD7>10</color><color=#FFCA7E> tap/secs in </color><color=#FDFFD7>" +
           engine::NumberText::FormatGeneral15(GetCurrentValue()) + "</color><color=#FFCA7E> secs</color>";
}

double MiracleRainPowerUp::GetValue(int level) const { return level + 4.0; }

std::unique_ptr<Upgrader> MiracleRainPowerUp::MakeUpgrader() const { return std::make_unique<MiracleRainUpgrader>(); }

void MiracleRainPowerUp::Activate(bool init) {
    // An effect restored after a restart comes in with init true and leaves the frame measurement
    // alone.
    if (!init) {
        PowerUpCollaborators::Get().ResetCalculatorFps();
    }
    TimedPowerup::Activate(init);
}

void MiracleRainPowerUp::ApplyEffect(float particleTime) {
    PowerUpCollaborators& scene = PowerUpCollaborators::Get();
    if (scene.ViewActivate.IsSet()) {
        scene.ViewActivate(PowerUpType::MiracleRain);
        scene.ActivateParticle(PowerUpType::MiracleRain, particleTime);
    }
    GameSetting::miracleRainActive = true;
}

void MiracleRainPowerUp::Activate(long second) {
    // A running effect already has its view, indicator and flag set, so only its countdown
    // changes: 3 s left plus a grant of 10 s runs 13 s more.
    if (EffectRunning()) {
        activedTimer->AddendTime(static_cast<int>(second));
        return;
    }
    StartEffectCountdown(static_cast<int>(second));
    PowerUpCollaborators& scene = PowerUpCollaborators::Get();
    if (scene.ViewActivate.IsSet()) {
        scene.ViewActivate(PowerUpType::MiracleRain);
        scene.ActivateParticle(PowerUpType::MiracleRain, static_cast<float>(ActivedTime()));
    }
    // Must come after StartEffectCountdown: the indicator manager skips a power-up whose effect is
    // not running, and the indicator subscribes to the countdown it finds at that moment.
    scene.StartWaitingIndicator(PowerUpType::MiracleRain);
    GameSetting::miracleRainActive = true;
}

void MiracleRainPowerUp::DeActivate() {
    PowerUpCollaborators& scene = PowerUpCollaborators::Get();
    scene.EndCalculatorFps();
    // Lowered before the view's end hook, so this booster no longer counts as a reason to keep the
    // trees buffed.
    GameSetting::miracleRainActive = false;
    if (scene.ViewActivate.IsSet()) {
        scene.ViewDeActivate(PowerUpType::MiracleRain);
        HandTutorialOn();
        scene.DeActivateParticle(PowerUpType::MiracleRain);
    }
    EventDispacher<>::Dispatch(EventName::Booster_Deactivate);
}

void MiracleRainPowerUp::HandTutorialOn() {
    TutorialManager* tutorial = TutorialManager::instance.Get();
    if (tutorial == nullptr || !tutorial->CanActivate(TutorialType::LookYourBoosterIsActive, false, false)) return;
    // The current step is completed before UpgradeBooster is activated, so the two do not overlap.
    tutorial->CompletedCurrentStep();
    const auto& tabBarHidden = PowerUpCollaborators::Get().TabBarHidden;
    if (tabBarHidden.IsSet() && !tabBarHidden()) tutorial->Activate(TutorialType::UpgradeBooster);
}
