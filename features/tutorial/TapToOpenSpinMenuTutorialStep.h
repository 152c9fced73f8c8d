#pragma once
// TapToOpenSpinMenuTutorialStep: points at the spin tab button. Its tap opens the spin panel and
// completes the step; 0.5 s later the wheel's step comes (and again when the panel has slid in).

#include "features/tutorial/GuidedStep.h"

class TapToOpenSpinMenuTutorialStep : public GuidedStep {
public:
    TapToOpenSpinMenuTutorialStep() { type = TutorialType::TapToOpenSpinMenu; }

    void Activate() override;
    void DeActivate() override { HideFromTabButton(); }
    void Completed() override;
};
