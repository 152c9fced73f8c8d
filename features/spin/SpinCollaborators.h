#pragma once
// SpinCollaborators: what the spin wheel asks of the scene around it. Each part installs its answers
// when it starts and clears them when it is destroyed; an installed answer should capture a Ref to
// its component and do nothing once that is gone. An empty entry means that part is not in the
// scene: the wheel then takes the answer that blocks nothing (the tap gate open, no bird, no video,
// no badges). Every new World starts with nothing installed.
//
// - The ad manager: CheckReloadVideo(ready) runs `ready` once a rewarded video can be shown;
//   ShowVideo(completion, failure) shows it and reports (completion(true) when rewarded).
// - The game-scene bootstrap's tap gate: IsCanClick, StartWaitForCanClick(label).
// - The tab bar: SetTabCanClose(allowed); SpinPanelOpen (the spin panel is the open one).
// - The badges: CanShowNotification (the tutorial is done); UpdateSpinNotification(shown).
// - The reward popup: OpenRewardPopup(result, spinFree) opens "Popups/SpinRewardPopup" (queued while
//   another popup is up) and hands it the result.
// - The bird: BirdFlying; DiedBySpin sends it away.

#include <functional>
#include <string>

#include "features/spin/SpinRewardItem.h"

struct SpinCollaborators {
    std::function<void(std::function<void()> ready)> CheckReloadVideo;
    std::function<void(std::function<void(bool)> completion, std::function<void()> failure)> ShowVideo;
    std::function<bool()> IsCanClick;
    std::function<void(const std::string& label)> StartWaitForCanClick;
    std::function<void(bool allowed)> SetTabCanClose;
    std::function<bool()> SpinPanelOpen;
    std::function<bool()> CanShowNotification;
    std::function<void(bool shown)> UpdateSpinNotification;
    std::function<void(const SpinRewardItem& result, bool spinFree)> OpenRewardPopup;
    std::function<bool()> BirdFlying;
    std::function<void()> DiedBySpin;

    // The installed answers of the current World.
    static SpinCollaborators& Get();
};
