#pragma once
// TutorialStep: the base of the tutorial's steps. Each step is a component in the game scene that
// highlights one control and waits for the player to use it; TutorialManager switches its object
// on and calls Activate to show it, and calls DeActivate after switching the object off, so a
// step's DeActivate must undo everything its Activate did.
//
// Operations every concrete step supplies: Activate, DeActivate, and CanShow when anything asks
// whether it may start (the base answers false and logs "can show at parent" at error level).
// Hide (hide without completing), SetDataShow (prepare display data) and NextStep (continue a
// multi-stage step) do nothing unless a step overrides them.
//
// Helpers for the step's own dimming image (the Image on the step's object):
// - AnimationShow(): the image's alpha goes to 0 and fades to 200/255 (0.78431374) over 0.25 s.
// - AnimationHide(callback): the alpha fades to 0 over 0.1 s, then the callback runs (when given).
//   Without an image the callback runs at once (logged), so a chain never stalls on a missing image.

#include "engine/core/Component.h"
#include "framework/Callback.h"
#include "shell/TutorialType.h"

class TutorialStep : public engine::Component {
public:
    TutorialType type = TutorialType::None;
    // The sequencer may show the step again when the game scene starts while it is current.
    bool activateWhenInit = true;

    virtual void Activate() = 0;
    virtual void DeActivate() = 0;
    virtual void Hide() {}
    virtual bool CanShow();
    virtual void SetDataShow() {}
    virtual void NextStep() {}

    void AnimationShow();
    void AnimationHide(Callback<> callback = {});
};
