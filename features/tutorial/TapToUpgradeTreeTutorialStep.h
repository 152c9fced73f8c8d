#pragma once
// TapToUpgradeTreeTutorialStep: in the open tree panel the first row is lifted and the hand points
// at its upgrade button; the row counts the upgrades (TreeViewItem) and the ninth ends this step and
// starts the x10 step. From the first upgrade on, the board's tree is lifted too, so the player sees
// it grow (NextStep, run by the step itself on every upgrade of that tree while it shows).
//
// Step flag "Tap_To_Upgrade_Tree_Show_Key" (read default false): CanShow returns it, SetDataShow
// sets it, Completed clears it.
//
// No soft lock: with the panel closed (a restart) the step goes back to the tree tab's step, and a
// wallet short of the upgrades' price is made up (GuidedStep::EnsureUpgradeCoins).

#include "board/PlantTreeData.h"
#include "features/tutorial/GuidedStep.h"

class TapToUpgradeTreeTutorialStep : public GuidedStep {
public:
    static constexpr const char* kKeyShow = "Tap_To_Upgrade_Tree_Show_Key";

    TapToUpgradeTreeTutorialStep() { type = TutorialType::TapToUpgradeTree; }

    void Activate() override;
    void DeActivate() override;
    bool CanShow() override;
    void SetDataShow() override;
    void NextStep() override;
    void Completed() override;

private:
    void OnUpgradeTree(const PlantTreeData& data);
    bool listening_ = false;
};
