#pragma once
// Popup: the base of every dialog of the game. A popup is a template loaded by path and opened by
// BaseScene::OpenPopup over a dim panel; it is destroyed when it closes.
//
// Hooks subclasses extend, in this order:
// - Awake (the creation hook): empty here.
// - Start (the start hook): clears `closing`, sets the scale to zero and grows it to one in 0.3 s with
//   an out-back ease. A subclass that replaces Start without calling this one only clears `closing`
//   itself and gets no scale-in.
//
// Rules:
// - Close closes once: the first call sets `closing`, asks the scene to release this popup's stack
//   entry and its own panel (the panel fades out over 0.2 s on its own), and destroys the popup at
//   once; later calls do nothing.
// - Each popup owns the panel it was opened over, until it closes or fades that panel with
//   FadePanel; closing or fading never touches another popup's panel or entry, wherever the popups
//   stand in the stacks.
// - A popup destroyed without Close (by a parent, or by ClearAllPopup) releases its entry and
//   panel when its destruction completes, so no panel is left behind catching taps.
// - onReleased runs once, when the popup is released: at its Close (after its entry and panel have
//   been released, so the hook may open the next popup) or, for a popup destroyed without Close,
//   when it is destroyed. Owners add their handler in the opener's onOpened, bound to themselves
//   (Callback<>(*this, ...)), so a handler whose owner is gone is skipped; this is where an owner
//   clears the flag it set when it asked for the popup.
// - parentScene is set by the scene that opened it, right after the popup is created (after Awake).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/Callback.h"

class BaseScene;

class Popup : public engine::Component {
public:
    static constexpr float kScaleInSeconds = 0.3f;
    // The tree-grown popup declares this true: a dropped request for it clears the pending-grown flag
    // (GameSetting::WaittingToShowGrowPopup), so that buttons do not stay blocked.
    static constexpr bool kIsTreeGrownPopup = false;

    engine::Ref<BaseScene> parentScene;
    bool closing = false;
    Callback<> onReleased;

    void Awake() override {}
    void Start() override;
    void OnDestroy() override;

    void Close();
    // Fades out this popup's own panel over `time` seconds (and destroys it); the popup stays open.
    // For popups that animate their own closing and call Close later.
    void FadePanel(float time);

    // The dim panel this popup still owns (nullptr once released).
    engine::Image* panel() const { return panel_.Get(); }

private:
    friend class BaseScene;
    void Release();

    engine::Ref<engine::Image> panel_;
    bool released_ = false;
};
