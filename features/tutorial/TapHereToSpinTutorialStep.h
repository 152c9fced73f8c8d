#pragma once
// TapHereToSpinTutorialStep: in the open spin panel the wheel's spin button is lifted and hooked.
// Its tap spins the wheel (the button's own handler), sets the special-plant waiting flag and
// completes the step; the reward popup's claim starts the special tab's step. DeActivate brings the
// special tab button.
//
// No soft lock: with the panel closed the step goes back to the spin tab's step; with no free spin
// to tap (the wheel counting down) it moves on to the special tab's step.

#include "engine/core/Ref.h"
#include "features/tutorial/GuidedStep.h"

class TapHereToSpinTutorialStep : public GuidedStep {
public:
    TapHereToSpinTutorialStep() { type = TutorialType::TapHereToSpin; }

    void Activate() override;
    void DeActivate() override;
    void Completed() override;
};
