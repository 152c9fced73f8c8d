#pragma once
// SpinSceneLinks: answers the spin wheel's scene hooks (SpinCollaborators) from the game scene while
// it lives: the tap gate of the bootstrap, the tab bar (may close, spin panel open), the badges and
// the reward popup.
//
// Rules:
// - The reward popup ("Popups/SpinRewardPopup") opens at once when no popup panel is stacked, and is
//   otherwise queued until the panels are gone, so a result is never dropped (the queue is hosted
//   here and ends with this component). Once open it gets the result (SpinRewardPopup::OnOpen).
// - The rewarded video is left to the wheel's own use of the ad manager.

#include <vector>

#include "board/HookRegistration.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/spin/SpinRewardItem.h"

class BaseScene;

class SpinSceneLinks : public engine::Component {
public:
    engine::Ref<BaseScene> baseScene;

    void Awake() override;
    void OnDestroy() override;

    void OpenRewardPopup(const SpinRewardItem& result, bool spinFree);

private:
    std::vector<HookRegistration> hooks_;
};
