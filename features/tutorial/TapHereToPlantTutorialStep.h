#pragma once
// TapHereToPlantTutorialStep: in the open tree panel, the first row is lifted above the dimming and
// the hand points at its plant button. The row's plant button reports the tap (TreeViewItem), which
// ends this step and brings the slot step 0.5 s later. The tab bar shows the step again when the
// panel has slid in, which repeats the placement once the row stands still.
//
// Reached with the tree panel closed (a restart), the step goes back to the tree tab's step; with
// the first tree already planted, on to where that tree has got to.

#include "features/tutorial/GuidedStep.h"

class TapHereToPlantTutorialStep : public GuidedStep {
public:
    TapHereToPlantTutorialStep() { type = TutorialType::TapHereToPlant; descriptionContainerOffset = 175.0f; }

    void Activate() override;
    void DeActivate() override { ClearTechniques(); }
};
