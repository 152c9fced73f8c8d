#pragma once
// TapToOpenSpecialPlantMenuTutorialStep: after the first spin's reward, points at the special-tree
// tab button. Its tap opens the special-tree panel, clears the special-plant waiting flag and
// completes the step; 0.5 s later the special tree's description comes.
//
// Step flag "Tap_To_Open_Special_Plant_Menu_Key" (read default true): CanShow returns it;
// DeActivate clears it, so a later spin reward never starts the step again.

#include "features/tutorial/GuidedStep.h"

class TapToOpenSpecialPlantMenuTutorialStep : public GuidedStep {
public:
    static constexpr const char* kShowKey = "Tap_To_Open_Special_Plant_Menu_Key";

    TapToOpenSpecialPlantMenuTutorialStep() { type = TutorialType::TapToOpenSpecialPlantMenu; }

    void Activate() override;
    void DeActivate() override;
    bool CanShow() override;
    void Completed() override;
};
