#pragma once
// UpgradeBoosterTutorialStep: the last step. Every recharge ends at once (all use buttons ready);
// Miracle Rain's upgrade row is lifted and its upgrade button hooked. The tap (the row's own handler
// buys the upgrade, which the button allows only when the wallet can pay; meanwhile the trees keep
// earning under the dimming and the row turns tappable by itself) shows the well-done note, opens
// every HUD button and marks the tutorial done. The note's button then closes the tab bar, lets the
// board scroll again, checks the power-up badge, completes the step and shows the banner.
//
// Step flag "Upgrade_Booster_Tutorial_Show_Key" (read default true): CanShow returns it; Completed
// clears it.
//
// With the panel closed (a restart) the step goes back to the power-up tab's step; with no Miracle
// Rain row it finishes the tutorial at once (nothing is left to ask).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "features/tutorial/GuidedStep.h"

class PowerUpItemView;

class UpgradeBoosterTutorialStep : public GuidedStep {
public:
    static constexpr const char* kKeyShow = "Upgrade_Booster_Tutorial_Show_Key";

    engine::Ref<PowerUpItemView> miraclaRainItem;
    engine::Ref<engine::GameObject> containerTrans;
    engine::Ref<engine::GameObject> wellDoneContainerTrans;
    float offset = 50.0f;

    UpgradeBoosterTutorialStep() { type = TutorialType::UpgradeBooster; }

    void Activate() override;
    void DeActivate() override {}
    bool CanShow() override;
    void Completed() override;
    void CompletedButtonClick();

private:
    void FinishTutorial();
};
