#pragma once
// BaseButton: the press feedback of the game's buttons. A tap makes the button swell and settle
// back (a bounce), and only then runs the button's real action, so the player sees the press before
// the screen changes.
//
// Wiring (scene): the button's click calls AnimClick; the real action is a listener of
// completedAnimCallback.
//
// AnimClick:
// - Refused while a bounce runs (isAnimRun), while the bonus bird is being tapped
//   (ClickGate::IsBirdClicking), while GameSetting::IsAllowClickButton is false (a board-unlock
//   video runs) or while GameSetting::WaittingToShowGrowPopup is set. A refused tap neither
//   bounces nor runs the action.
// - Otherwise: isAnimRun is set, the scale goes in 0.1 s to (x, y) × percentScale / 100 with z 0,
//   then back to the scale it had in 0.1 s; then isAnimRun is cleared and completedAnimCallback
//   runs, once per accepted tap, 0.2 s after it.
// - The bounce is a pair of tweens on the button's transform: destroying the button drops them and
//   the action with them.

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

class BaseButton : public engine::Component {
public:
    static constexpr float kHalfBounceSeconds = 0.1f;

    float percentScale = 120;
    engine::UiEvent<> completedAnimCallback;
    bool isAnimRun = false;

    void AnimClick();

private:
    static bool ClicksAllowed();
};
