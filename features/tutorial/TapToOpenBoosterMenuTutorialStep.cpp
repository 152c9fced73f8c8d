/*
 * Dims the screen and points at the power-up tab button; Completed only closes the step and leaves
 * starting the next one to the tab bar.
 */
#include "features/tutorial/TapToOpenBoosterMenuTutorialStep.h"

#include "shell/Tab.h"
#include "shell/TutorialManager.h"

void TapToOpenBoosterMenuTutorialStep::Activate() {
    FadeIn();
    Tab* bar = Tab::instance.Get();
    ShowOnTabButton(bar != nullptr ? bar->powerUpButton.Get() : nullptr, TutorialType::None);
}

void TapToOpenBoosterMenuTutorialStep::Completed() {
    TutorialManager* manager = Manager();
    if (manager == nullptr || !manager->CanActivate(type, false, false)) return;
    manager->CompletedCurrentStep();
}
