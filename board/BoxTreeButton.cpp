/*
 * Scales the tree-box button up and down as a drop target and opens the box panel on a tap; Show
 * and Hide both go through ScaleTo.
 */
#include "board/BoxTreeButton.h"

#include "board/BoxTreeUIManager.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "shell/ClickGate.h"

void BoxTreeButton::Awake() { instance = engine::Ref<BoxTreeButton>(*this); }

void BoxTreeButton::Show() {
    engine::Log::Info("Show");
    showing = true;
    ScaleTo(kShownScale);
}

void BoxTreeButton::Hide() {
    engine::Log::Info("Hide");
    showing = false;
    ScaleTo(1.0f);
}

void BoxTreeButton::ScaleTo(float scale) {
    // Two scale tweens at once would pull the button to different sizes.
    scaling_.Kill();
    scaling_ = engine::Tweens::Scale(transform(), scale, kScaleSeconds);
}

void BoxTreeButton::OnBoxTreeButtonClick() {
    if (ClickGate::IsBirdClicking()) return;  // the bird's gift comes first
    if (BoxTreeUIManager* panel = BoxTreeUIManager::instance.Get()) panel->Open();
}
