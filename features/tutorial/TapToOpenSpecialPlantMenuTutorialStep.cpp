/*
 * Points at the special-tree tab button and, once tapped, schedules the special tree's
 * description. The waiting flag is cleared on completion, the show flag on deactivation.
 */
#include "features/tutorial/TapToOpenSpecialPlantMenuTutorialStep.h"

#include "engine/core/World.h"
#include "framework/GameSetting.h"
#include "framework/TaskUtil.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"

void TapToOpenSpecialPlantMenuTutorialStep::Activate() {
    FadeIn();
    Tab* bar = Tab::instance.Get();
    ShowOnTabButton(bar != nullptr ? bar->specialTreeButton.Get() : nullptr, TutorialType::None);
}

void TapToOpenSpecialPlantMenuTutorialStep::Completed() {
    TutorialManager* manager = Manager();
    if (manager == nullptr || !manager->CanActivate(type, false, false)) return;
    // Cleared only after the manager has allowed the completion, so a refused call leaves the step
    // still waited for.
    TutorialManager::SetWaittingToShowTapToOpenSpecialPlant(false);
    manager->CompletedCurrentStep();
    TaskUtil::Schedule(*manager, Callback<>(*manager, [] {
                           if (TutorialManager* live = Manager()) live->Activate(TutorialType::SpecialPlantDescription);
                       }),
                       kNextStepDelay);
}

void TapToOpenSpecialPlantMenuTutorialStep::DeActivate() {
    // Written on every deactivation, with or without a completed tap; CanShow returns false from
    // then on.
    GameSetting::WriteBool(world().preferences(), kShowKey, false);
    HideFromTabButton();
}

bool TapToOpenSpecialPlantMenuTutorialStep::CanShow() { return GameSetting::ReadBool(world().preferences(), kShowKey, true); }
