/*
 * Plays a two-step scale bounce and then runs the button's action. isAnimRun stays set until the
 * second step ends, which keeps another tap from taking a half-swollen scale as the rest size.
 */
#include "shell/BaseButton.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/GameSetting.h"
#include "shell/ClickGate.h"

bool BaseButton::ClicksAllowed() {
    return GameSetting::IsAllowClickButton && !GameSetting::WaittingToShowGrowPopup;
}

void BaseButton::AnimClick() {
    if (isAnimRun || ClickGate::IsBirdClicking()) return;
    if (!ClicksAllowed()) return;
    isAnimRun = true;
    engine::Transform& target = transform();
    const engine::Vector3 rest = target.localScale();
    // The default 120 gives 1.2, so a rest scale of (1, 1) swells to (1.2, 1.2).
    const float factor = percentScale / 100.0f;
    const engine::Vector3 swollen{rest.x * factor, rest.y * factor, 0.0f};
    engine::Ref<BaseButton> self(*this);
    engine::Tweens::Scale(target, swollen, kHalfBounceSeconds).OnComplete([self, rest] {
        BaseButton* button = self.Get();
        if (button == nullptr) return;
        engine::Tweens::Scale(button->transform(), rest, kHalfBounceSeconds).OnComplete([self] {
            BaseButton* done = self.Get();
            if (done == nullptr) return;
            // Cleared before the action runs, so its listeners find the button idle.
            done->isAnimRun = false;
            done->completedAnimCallback.Invoke();
        });
    });
}
