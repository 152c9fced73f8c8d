#pragma once
// TapToOpenPlantMenuAfterGetMoreTokensTutorial: after the first coins have landed, the tree and spin
// tab buttons come back and the step points at the tree tab button. Its tap opens the tree panel and
// completes the step; the panel starts the upgrade step once it has slid in.

#include "features/tutorial/GuidedStep.h"

class TapToOpenPlantMenuAfterGetMoreTokensTutorial : public GuidedStep {
public:
    TapToOpenPlantMenuAfterGetMoreTokensTutorial() { type = TutorialType::TapToOpenPlantMenuAfterGetMoreTokens; }

    void Activate() override;
    void DeActivate() override { HideFromTabButton(); }
    void Completed() override;
};
