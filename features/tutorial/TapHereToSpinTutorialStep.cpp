/*
 * Gets the player to tap the wheel's spin button. Activate lifts and hooks that button, the hook
 * calls Completed on the tap, and DeActivate clears the effects and turns on the special-tree tab
 * button.
 */
#include "features/tutorial/TapHereToSpinTutorialStep.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/spin/SpinManager.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"

void TapHereToSpinTutorialStep::Activate() {
    const Tab* bar = Tab::instance.Get();
    if (bar == nullptr || bar->tabState != Tab::TabState::Spin) {
        MoveOn(TutorialType::TapToOpenSpinMenu, "the spin panel is closed");
        return;
    }
    const SpinManager* wheel = SpinManager::instance.Get();
    engine::Button* spin = wheel != nullptr ? wheel->spinButton.Get() : nullptr;
    // A hidden or disabled button could not be tapped, and the step would wait for a Completed
    // that never comes.
    if (spin == nullptr || !spin->gameObject().activeSelf() || !spin->interactable()) {
        // MoveOn hides this step without completing it, so the flag Completed would set is set
        // here.
        TutorialManager::SetWaittingToShowTapToOpenSpecialPlant(true);
        MoveOn(TutorialType::TapToOpenSpecialPlantMenu, "the wheel has no free spin to tap");
        return;
    }
    FadeIn();
    Highlight(spin->gameObject());
    Hook(*spin);
    if (engine::RectTransform* box = descriptionContainer.Get()) {
        PlaceDescription(*box, spin->transform(), descriptionContainerOffset);
        if (engine::RectTransform* title = tittleText.Get()) ClampTitle(*title, *box);
    }
    PointAt(spin->transform());
}

void TapHereToSpinTutorialStep::Completed() {
    TutorialManager* manager = Manager();
    if (manager == nullptr || !manager->CanActivate(type, false, false)) return;
    // Set before the step is finished, so whatever that triggers already finds the flag.
    TutorialManager::SetWaittingToShowTapToOpenSpecialPlant(true);
    manager->CompletedCurrentStep();
}

void TapHereToSpinTutorialStep::DeActivate() {
    if (TutorialManager* manager = Manager()) manager->SetSpecialButtonShow(true);
    // Sent after the flag is set, so listeners read the new value.
    EventDispacher<>::Dispatch(EventName::On_Button_Show);
    ClearTechniques();
}
