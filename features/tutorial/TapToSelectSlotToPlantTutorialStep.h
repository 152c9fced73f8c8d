#pragma once
// TapToSelectSlotToPlantTutorialStep: the screen stays dimmed except the band of the board's lowest
// row, where the player taps a slot to plant the chosen tree. Two dimming panels (topContainer hangs
// from the top edge, bottomContainer stands on the bottom edge) grow in 0.1 s to the row's upper
// and lower tutorial anchors. The slot view reports the planting (BoardItemSlotView).
// DeActivate hides the tree tab button while the tree grows.
//
// With no tree waiting for a slot (a restart, or a slot tapped before the step showed) the step
// moves on by the first tree: back to the tree tab's step, or on to the growing or grown tree.

#include "engine/core/Ref.h"
#include "features/tutorial/GuidedStep.h"

namespace engine {
class RectTransform;
}

class TapToSelectSlotToPlantTutorialStep : public GuidedStep {
public:
    static constexpr float kPanelSeconds = 0.1f;

    engine::Ref<engine::RectTransform> topContainer;
    engine::Ref<engine::RectTransform> bottomContainer;

    TapToSelectSlotToPlantTutorialStep() { type = TutorialType::TapToSelectSlotToPlant; }

    void Activate() override;
    void DeActivate() override;
};
