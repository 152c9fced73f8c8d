/*
 * Brings back the tree and spin tab buttons, then points at the tree one; Completed activates
 * nothing itself.
 */
#include "features/tutorial/TapToOpenPlantMenuAfterGetMoreTokensTutorial.h"

#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"

void TapToOpenPlantMenuAfterGetMoreTokensTutorial::Activate() {
    FadeIn();
    if (TutorialManager* manager = Manager()) {
        manager->SetTreeButtonShow(true);
        manager->SetSpinButtonShow(true);
        // Sent after both flags are set, so that listeners reading them find the new values.
        EventDispacher<>::Dispatch(EventName::On_Button_Show);
    }
    Tab* bar = Tab::instance.Get();
    ShowOnTabButton(bar != nullptr ? bar->treeButton.Get() : nullptr, TutorialType::None);
}

void TapToOpenPlantMenuAfterGetMoreTokensTutorial::Completed() {
    TutorialManager* manager = Manager();
    if (manager == nullptr || !manager->CanActivate(type, false, false)) return;
    manager->CompletedCurrentStep();
}
