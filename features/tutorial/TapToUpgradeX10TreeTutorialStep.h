#pragma once
// TapToUpgradeX10TreeTutorialStep: the first row and the board's tree stay lifted and the hand
// points at the row's x10 button; the row counts the x10 upgrades (TreeViewItem) and the fourth ends
// this step and closes the tab bar, after which the spin tab's step comes.
// DeActivate arms the bug tutorial and scrolls the board to its bottom.
//
// No soft lock: with the panel closed the step goes back to the tree tab's second step, and a
// wallet short of the upgrades' price is made up (GuidedStep::EnsureUpgradeCoins).

#include "features/tutorial/GuidedStep.h"

class TapToUpgradeX10TreeTutorialStep : public GuidedStep {
public:
    TapToUpgradeX10TreeTutorialStep() { type = TutorialType::TapToUpgradeX10Tree; }

    void Activate() override;
    void DeActivate() override;
};
