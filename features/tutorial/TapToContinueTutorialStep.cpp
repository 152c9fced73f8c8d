/*
 * Dims the board for the welcome and, once the manager allows it, closes this step before
 * activating the tree tab's step.
 */
#include "features/tutorial/TapToContinueTutorialStep.h"

#include "shell/TutorialManager.h"

void TapToContinueTutorialStep::Activate() { FadeIn(); }

void TapToContinueTutorialStep::Completed() {
    TutorialManager* manager = Manager();
    if (manager == nullptr || !manager->CanActivate(type, false, false)) return;
    manager->CompletedCurrentStep();
    manager->Activate(TutorialType::TapToOpenPlantMenu);
}
