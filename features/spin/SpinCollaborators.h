#pragma once
// SpinCollaborators: what the spin wheel asks of the scene around it, as model hooks (ModelHook: one
// owner each, who keeps the returned HookRegistration, so the hook ends with its owner). An empty
// hook means that part is not in the scene: the wheel then takes the answer that blocks nothing (the
// tap gate open, no bird, no video, no badges). Every new World starts with every hook empty.
//
// - The rewarded video: CheckReloadVideo(ready) runs `ready` once a video can be shown;
//   ShowVideo(completion, failure) shows it and reports (completion(true) when rewarded). While these
//   two are empty the wheel asks AdsGameManager itself (no ad manager: no video spin).
// - The game-scene bootstrap's tap gate: IsCanClick, StartWaitForCanClick(label).
// - The tab bar: SetTabCanClose(allowed); SpinPanelOpen (the spin panel is the open one).
// - The badges: CanShowNotification (the tutorial is done); UpdateSpinNotification(shown).
// - The reward popup: OpenRewardPopup(result, spinFree) opens "Popups/SpinRewardPopup" (queued while
//   another popup is up) and hands it the result.
// - The bird: BirdFlying; DiedBySpin sends it away; BirdReceiveRewardValue grants a gift box reward.

#include <functional>
#include <string>

#include "board/ModelHook.h"
#include "features/spin/SpinRewardItem.h"

struct SpinCollaborators {
    ModelHook<void(std::function<void()> ready)> CheckReloadVideo{"Spin.CheckReloadVideo"};
    ModelHook<void(std::function<void(bool)> completion, std::function<void()> failure)> ShowVideo{"Spin.ShowVideo"};
    ModelHook<bool()> IsCanClick{"Spin.IsCanClick"};
    ModelHook<void(const std::string& label)> StartWaitForCanClick{"Spin.StartWaitForCanClick"};
    ModelHook<void(bool allowed)> SetTabCanClose{"Spin.SetTabCanClose"};
    ModelHook<bool()> SpinPanelOpen{"Spin.SpinPanelOpen"};
    ModelHook<bool()> CanShowNotification{"Spin.CanShowNotification"};
    ModelHook<void(bool shown)> UpdateSpinNotification{"Spin.UpdateSpinNotification"};
    ModelHook<void(const SpinRewardItem& result, bool spinFree)> OpenRewardPopup{"Spin.OpenRewardPopup"};
    ModelHook<bool()> BirdFlying{"Spin.BirdFlying"};
    ModelHook<void()> DiedBySpin{"Spin.DiedBySpin"};
    // The bird grants its gift box's reward (ReceiveRewardValue) when the reward popup claims it.
    ModelHook<void(bool x2Reward)> BirdReceiveRewardValue{"Spin.BirdReceiveRewardValue"};

    void Clear();

    // The hooks of the spin wheel.
    static SpinCollaborators& Get();
};
