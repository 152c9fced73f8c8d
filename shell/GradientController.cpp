/*
 * Swaps the sprite of one image when a theme event arrives. Start adds the listener and OnDestroy
 * removes it with a callback built from the same object and method, so the two must be changed
 * together.
 */
#include "shell/GradientController.h"

#include "engine/ui/Image.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "shell/ThemeController.h"

void GradientController::Start() {
    EventDispacher<int>::AddListener(EventName::Theme_Changed, Callback<int>(*this, &GradientController::OnChangedTheme));
}

void GradientController::OnDestroy() {
    EventDispacher<int>::RemoveListener(EventName::Theme_Changed, Callback<int>(*this, &GradientController::OnChangedTheme));
}

void GradientController::OnChangedTheme(const int& theme) {
    engine::Image* image = gradientImage.Get();
    if (image == nullptr) return;
    if (theme == ThemeController::kNight) image->SetSprite(nightGradient);
    if (theme == ThemeController::kDay) image->SetSprite(dayGradient);
}
