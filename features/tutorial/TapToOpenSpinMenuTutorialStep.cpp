/*
 * Dims the screen, points at the spin tab button and, after the tap, schedules the wheel's step.
 */
#include "features/tutorial/TapToOpenSpinMenuTutorialStep.h"

#include "framework/TaskUtil.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"

void TapToOpenSpinMenuTutorialStep::Activate() {
    FadeIn();
    Tab* bar = Tab::instance.Get();
    ShowOnTabButton(bar != nullptr ? bar->spinButton.Get() : nullptr, TutorialType::None);
}

void TapToOpenSpinMenuTutorialStep::Completed() {
    TutorialManager* manager = Manager();
    if (manager == nullptr || !manager->CanActivate(type, false, false)) return;
    manager->CompletedCurrentStep();
    // The delay starts after this step is closed; the manager is looked up again at its end and
    // may be gone.
    TaskUtil::Schedule(*manager, Callback<>(*manager, [] {
                           if (TutorialManager* live = Manager()) live->Activate(TutorialType::TapHereToSpin);
                       }),
                       kNextStepDelay);
}
