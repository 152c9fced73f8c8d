#pragma once
// TapToContinueTutorialStep: the first step of a fresh game: a welcome over the dimmed board. The
// step's continue tap (anywhere on the dimming) completes it and the tree tab's step comes at once.

#include "features/tutorial/GuidedStep.h"

class TapToContinueTutorialStep : public GuidedStep {
public:
    TapToContinueTutorialStep() { type = TutorialType::TapToContinue; }

    void Activate() override;
    void DeActivate() override {}
    void Completed() override;
};
