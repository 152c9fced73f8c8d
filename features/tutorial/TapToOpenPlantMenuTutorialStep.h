#pragma once
// TapToOpenPlantMenuTutorialStep: points at the tree tab button. Its tap opens the tree panel (the
// button's own handler) and completes the step; 0.5 s later the planting step comes.

#include "features/tutorial/GuidedStep.h"

class TapToOpenPlantMenuTutorialStep : public GuidedStep {
public:
    TapToOpenPlantMenuTutorialStep() { type = TutorialType::TapToOpenPlantMenu; }

    void Activate() override;
    void DeActivate() override { HideFromTabButton(); }
    void Completed() override;
};
