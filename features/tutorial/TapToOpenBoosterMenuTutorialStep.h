#pragma once
// TapToOpenBoosterMenuTutorialStep: points at the power-up tab button. Its tap opens the power-up
// panel and completes the step; once the panel has slid in, the tab bar starts the Miracle Rain step
// (or the upgrade step when that one is done).

#include "features/tutorial/GuidedStep.h"

class TapToOpenBoosterMenuTutorialStep : public GuidedStep {
public:
    TapToOpenBoosterMenuTutorialStep() { type = TutorialType::TapToOpenBoosterMenu; descriptionContainerOffset = 75.0f; }

    void Activate() override;
    void DeActivate() override { HideFromTabButton(); }
    void Completed() override;
};
