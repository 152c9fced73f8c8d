/*
 * Shows one power-up's effect countdown as a filling image and hides itself when no effect runs.
 * Init must bind the power-up first; StartWaiting then subscribes to the current countdown, whose
 * updates move the fill and whose completion refreshes the display.
 */
#include "features/powerups/PowerUpActivator.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/powerups/AbstractPowerup.h"
#include "shell/TutorialManager.h"

void PowerUpActivator::Init(AbstractPowerup* bound) {
    powerUp = bound;
    if (powerUp == nullptr) engine::Log::Info("PowerUp Null");
}

void PowerUpActivator::StartWaiting() {
    if (powerUp == nullptr) return;
    // A second StartWaiting for the same countdown (a grant while the effect runs on) must not
    // subscribe twice.
    if (powerUp->activedTimer && powerUp->activedTimer.get() != followed_) {
        followed_ = powerUp->activedTimer.get();
        powerUp->activedTimer->OnUpdate += Callback<>(*this, &PowerUpActivator::OnTimerUpdate);
        powerUp->activedTimer->OnComplete += Callback<>(*this, &PowerUpActivator::OnTimerComplete);
    }
    UpdateUI();
}

void PowerUpActivator::UpdateUI() {
    if (powerUp != nullptr && powerUp->EffectRunning()) {
        SetCharging();
    } else {
        SetReady();
    }
}

void PowerUpActivator::SetCharging() {
    // Sets the fill before the object is shown, so it does not appear with the amount left from an
    // earlier effect.
    OnTimerUpdate();
    gameObject().SetActive(true);
    const TutorialManager* tutorial = TutorialManager::instance.Get();
    // The canvas is added once; later refreshes during the same step find it and leave it.
    if (tutorial != nullptr && tutorial->CurrentTutorialType() == TutorialType::LookYourBoosterIsActive &&
        gameObject().GetComponent<engine::Canvas>() == nullptr) {
        engine::Canvas& lifted = gameObject().AddComponent<engine::Canvas>();
        lifted.SetOverrideSorting(true);
        lifted.SetSortingLayerName("Tutorial");
        lifted.SetSortingOrder(1);
    }
}

void PowerUpActivator::OnTimerUpdate() {
    // Also covers the direct call from SetCharging, and guards the dereference of activedTimer
    // below.
    if (powerUp == nullptr || !powerUp->EffectRunning()) return;
    if (engine::Image* fill = progressImage.Get()) fill->SetFillAmount(powerUp->activedTimer->GetPercentage());
}

// Rereads the running state instead of hiding outright, so an effect that is running again stays
// shown.
void PowerUpActivator::OnTimerComplete() { UpdateUI(); }

void PowerUpActivator::SetReady() { gameObject().SetActive(false); }
