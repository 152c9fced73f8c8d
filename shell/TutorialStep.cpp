/*
 * Supplies the base step's refusing CanShow and the two fades of its dimming image.
 */
#include "shell/TutorialStep.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kShownAlpha = 0.78431374f;  // 200 / 255
constexpr float kShowSeconds = 0.25f;
constexpr float kHideSeconds = 0.1f;

}  // namespace

bool TutorialStep::CanShow() {
    engine::Log::Error("can show at parent");
    return false;
}

void TutorialStep::AnimationShow() {
    engine::Image* image = GetComponent<engine::Image>();
    if (image == nullptr) {
        engine::Log::Warning("Tutorial step " + gameObject().name() + " has no image to show");
        return;
    }
    engine::Color color = image->color();
    // Just the alpha is replaced, so the image keeps its tint, and each show starts from zero even
    // if an earlier hide was cut short.
    color.a = 0.0f;
    image->SetColor(color);
    engine::UiTweens::Fade(*image, kShownAlpha, kShowSeconds);
}

void TutorialStep::AnimationHide(Callback<> callback) {
    engine::Image* image = GetComponent<engine::Image>();
    if (image == nullptr) {
        engine::Log::Warning("Tutorial step " + gameObject().name() + " has no image to hide");
        callback();
        return;
    }
    // The callback is captured by value because it runs after this method has returned. Work that
    // must follow the fade belongs in it, not after the call.
    engine::UiTweens::Fade(*image, 0.0f, kHideSeconds).OnComplete([callback] { callback(); });
}
