/*
 * Points at the tree tab button without dimming the screen first, and schedules the planting step
 * once the tap has completed this one.
 */
#include "features/tutorial/TapToOpenPlantMenuTutorialStep.h"

#include "framework/TaskUtil.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"

void TapToOpenPlantMenuTutorialStep::Activate() {
    Tab* bar = Tab::instance.Get();
    ShowOnTabButton(bar != nullptr ? bar->treeButton.Get() : nullptr, TutorialType::None);
}

void TapToOpenPlantMenuTutorialStep::Completed() {
    TutorialManager* manager = Manager();
    if (manager == nullptr || !manager->CanActivate(type, false, false)) return;
    manager->CompletedCurrentStep();
    // The manager is looked up again when the delay ends, and nothing happens if there is none.
    TaskUtil::Schedule(*manager, Callback<>(*manager, [] {
                           if (TutorialManager* live = Manager()) live->Activate(TutorialType::TapHereToPlant);
                       }),
                       kNextStepDelay);
}
