#pragma once
// TapToGetMoreTokenTutorialStep: the first grown tree on the board is lifted above the dimming and
// the player taps it; the tree view counts the taps (PlantTreeView) and its fifth tap ends the step,
// the reward step coming 0.5 s later. From this step on the planting videos may be used.
//
// With no grown tree (a restart while it grows) the step waits for the tree again, or goes back to
// the tree tab's step when nothing is planted.

#include "engine/core/Ref.h"
#include "features/tutorial/GuidedStep.h"

class PlantTreeView;

class TapToGetMoreTokenTutorialStep : public GuidedStep {
public:
    float offsetY = 330.0f;
    // Where a young tree's crown stands from its view's origin, in world units (below it).
    static constexpr float kCrownHeight = -0.6f;

    TapToGetMoreTokenTutorialStep() { type = TutorialType::TapToGetMoreTokens; }

    void Activate() override;
    void DeActivate() override;

private:
    engine::Ref<PlantTreeView> marked_;
};
