/*
 * Finds the Miracle Rain entry in the power-up panel and makes its use button the one to tap.
 * Activate first checks that the panel is open and the button exists, handing over to another step
 * if not, and only then dims, lifts and hooks. Completed closes this step before it starts the
 * next. DeActivate frees the other items and clears the show flag, while Hide drops the visuals
 * only.
 */
#include "features/tutorial/TapToActiveBoosterTutorialStep.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/powerups/AbstractPowerup.h"
#include "features/powerups/PowerUpManager.h"
#include "features/powerups/PowerUpRemainer.h"
#include "features/powerups/PowerUpViewManager.h"
#include "framework/GameSetting.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"

namespace {

// Returns the first live entry of type MiracleRain, or null when the view is missing or no entry
// matches, so callers must test the result.
PowerUpRemainer* MiracleRainRemainer() {
    const PowerUpViewManager* views = PowerUpViewManager::instance.Get();
    if (views == nullptr) return nullptr;
    for (const engine::Ref<PowerUpRemainer>& ref : views->powerUpRemainer) {
        if (PowerUpRemainer* remainer = ref.Get(); remainer != nullptr && remainer->type == PowerUpType::MiracleRain) return remainer;
    }
    return nullptr;
}

}  // namespace

engine::Button* TapToActiveBoosterTutorialStep::MiracleRainUseButton() {
    PowerUpRemainer* remainer = MiracleRainRemainer();
    return remainer != nullptr ? remainer->thisButton.Get() : nullptr;
}

void TapToActiveBoosterTutorialStep::Activate() {
    const Tab* bar = Tab::instance.Get();
    if (bar == nullptr || bar->tabState != Tab::TabState::PowerUp) {
        MoveOn(TutorialType::TapToOpenBoosterMenu, "the power-up panel is closed");
        return;
    }
    PowerUpRemainer* remainer = MiracleRainRemainer();
    engine::Button* use = remainer != nullptr ? remainer->thisButton.Get() : nullptr;
    if (use == nullptr) {
        MoveOn(TutorialType::UpgradeBooster, "the power-up panel has no Miracle Rain button");
        return;
    }
    // A running recharge is ended before the button is hooked; UpdateUI follows the reset so that
    // the entry refreshes from the new state.
    if (remainer->powerUp != nullptr && remainer->powerUp->Recharging()) {
        if (PowerUpManager* registry = PowerUpManager::Instance()) registry->ResetWatchingTimer();
        remainer->UpdateUI();
    }
    FadeIn();
    Hook(*use);
    Highlight(use->gameObject());
    if (engine::RectTransform* box = descriptionContainer.Get()) {
        PlaceAt(*box, use->transform(), {0.0f, offset});
        // PlaceAt sets the box by the button; x then goes back to 0, so only the height follows
        // the button.
        box->SetLocalPosition({0.0f, box->localPosition().y, box->localPosition().z});
        if (engine::RectTransform* title = tittleText.Get()) ClampTitle(*title, *box);
    }
    if (PowerUpViewManager* views = PowerUpViewManager::instance.Get()) views->DisableItemByTutorial();
    PointAt(use->transform());
}

void TapToActiveBoosterTutorialStep::Completed() {
    TutorialManager* manager = Manager();
    if (manager == nullptr || !manager->CanActivate(type, false, false)) return;
    manager->CompletedCurrentStep();
    manager->Activate(TutorialType::LookYourBoosterIsActive);
}

void TapToActiveBoosterTutorialStep::DeActivate() {
    if (PowerUpViewManager* views = PowerUpViewManager::instance.Get()) views->EnableItemByTutorial();
    GameSetting::WriteBool(world().preferences(), kShowKey, false);
    ClearTechniques();
}

// The show flag stays untouched here, so CanShow can still return true when the panel opens again.
void TapToActiveBoosterTutorialStep::Hide() { ClearTechniques(); }

bool TapToActiveBoosterTutorialStep::CanShow() { return GameSetting::ReadBool(world().preferences(), kShowKey, true); }
