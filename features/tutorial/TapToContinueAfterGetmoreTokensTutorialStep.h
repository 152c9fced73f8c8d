#pragma once
// TapToContinueAfterGetmoreTokensTutorialStep: the tutorial's coin gift: the coins every upgrade of
// the first tree costs (TreeViewManager::GetFirstTreeUpgradeMaxLevelCost), shown in the reward box.
// Its collect tap flies them into the HUD's coin counter (they reach the wallet as they land) and
// completes the step; once the last coin has landed the upgrade step is armed and the tree tab's
// second step comes. Without the fly effect in the scene the coins go to the wallet at once.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "features/tutorial/GuidedStep.h"

namespace engine {
class Text;
}

class TapToContinueAfterGetmoreTokensTutorialStep : public GuidedStep {
public:
    engine::Ref<engine::GameObject> rewardContainer;
    engine::Ref<engine::Text> rewardText;
    double addenCoin = 0.0;

    TapToContinueAfterGetmoreTokensTutorialStep() { type = TutorialType::TapToContinueAfterGetMoreTokens; }

    void Activate() override;
    void DeActivate() override {}
    void Completed() override;

private:
    static void OnCoinsLanded();
};
