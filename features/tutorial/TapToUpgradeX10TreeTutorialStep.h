#pragma once
// TapToUpgradeX10TreeTutorialStep: the first row and the board's tree stay lifted and the hand
// points at the row's x10 button; the row counts the x10 upgrades (TreeViewItem) and the fourth ends
// this step and closes the tab bar, after which the spin tab's step comes.
// DeActivate arms the bug tutorial and scrolls the board to its bottom.
//
// Showing it clears the single-upgrade step's flag, so the tree panel's opening never starts that
// step again (its nine upgrades are behind).
//
// No soft lock: with the panel closed (a restart) the step opens it again and shows itself once it
// has slid in; a wallet short of the upgrades' price is made up (GuidedStep::EnsureUpgradeCoins).

#include "features/tutorial/GuidedStep.h"

class TapToUpgradeX10TreeTutorialStep : public GuidedStep {
public:
    TapToUpgradeX10TreeTutorialStep() { type = TutorialType::TapToUpgradeX10Tree; }

    void Activate() override;
    void DeActivate() override;

private:
    void ReopenTreePanel(class Tab& bar);
};
