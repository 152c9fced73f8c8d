#include "features/tutorial/LookYourBoosterIsActiveTutorialStep.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "features/powerups/PowerUpManager.h"
#include "features/powerups/TimedPowerup.h"
#include "framework/TaskUtil.h"
#include "shell/TutorialManager.h"

namespace {

// Whether Miracle Rain's effect runs or is about to (its use button's bounce comes first).
bool MiracleRainStarting() {
    const PowerUpManager* registry = PowerUpManager::Instance();
    const TimedPowerup* rain = registry != nullptr ? registry->Get(PowerUpType::MiracleRain) : nullptr;
    return rain != nullptr && (rain->EffectRunning() || !rain->Recharging());
}

}  // namespace

void LookYourBoosterIsActiveTutorialStep::Activate() {
    if (!MiracleRainStarting()) {
        MoveOn(TutorialType::UpgradeBooster, "Miracle Rain is not running");
        return;
    }
    engine::GameObject* indicator = miracleRainActivator.Get();
    if (indicator == nullptr) return;
    // The indicator lifts itself when it starts charging during this step; lifting it here as well
    // keeps it shown whatever order the use button's listeners run in.
    if (indicator->GetComponent<engine::Canvas>() == nullptr) Highlight(*indicator);
    if (engine::RectTransform* box = descriptionContainer.Get()) {
        PlaceDescription(*box, indicator->transform(), -descriptionContainerOffset);
        if (engine::RectTransform* title = tittleText.Get()) ClampTitle(*title, *box);
    }
}

void LookYourBoosterIsActiveTutorialStep::Completed() {
    TutorialManager* manager = Manager();
    if (manager == nullptr || !manager->CanActivate(type, false, false)) return;
    manager->CompletedCurrentStep();
    manager->Activate(TutorialType::UpgradeBooster);
}

void LookYourBoosterIsActiveTutorialStep::DeActivate() {
    ClearTechniques();
    engine::GameObject* indicator = miracleRainActivator.Get();
    if (engine::Canvas* lifted = indicator != nullptr ? indicator->GetComponent<engine::Canvas>() : nullptr) {
        lifted->world().DestroyImmediate(*lifted);
    }
}
