#pragma once
// TapToActiveBoosterTutorialStep: in the open power-up panel, Miracle Rain's use button is lifted and
// hooked while the other use buttons and the refill button stop reacting. Its tap uses Miracle Rain
// (the button's own handler) and brings the "look, it rains" step at once. Closing the panel hides
// the step (unhooked, released); reopening it starts the step again.
//
// Step flag "Tap_To_Active_Booster_Show_Key" (read default true): CanShow returns it; DeActivate
// clears it.
//
// No soft lock: with the panel closed (a restart) the step goes back to the power-up tab's step; a
// Miracle Rain still recharging (a spin or gift used it) has its recharge ended so the button can be
// tapped.

#include "engine/core/Ref.h"
#include "features/tutorial/GuidedStep.h"

class TapToActiveBoosterTutorialStep : public GuidedStep {
public:
    static constexpr const char* kShowKey = "Tap_To_Active_Booster_Show_Key";

    float offset = 100.0f;

    TapToActiveBoosterTutorialStep() { type = TutorialType::TapToActiveBooster; }

    void Activate() override;
    void DeActivate() override;
    void Hide() override;
    bool CanShow() override;
    void Completed() override;

    // Miracle Rain's use button in the power-up panel, or none.
    static engine::Button* MiracleRainUseButton();
};
