#pragma once
// GradientController: paints the sky gradient of the current theme.
//
// Rules:
// - Listens to "Theme_Changed" from Start until destroyed: 1 shows nightGradient, 0 dayGradient,
//   any other value changes nothing.
// - It applies nothing when it starts: the image keeps the sprite the scene gave it until the first
//   change (the scene gives it the stored theme's gradient).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

class GradientController : public engine::Component {
public:
    engine::Ref<engine::Image> gradientImage;
    const engine::Sprite* dayGradient = nullptr;
    const engine::Sprite* nightGradient = nullptr;

    void Start() override;
    void OnDestroy() override;

    void OnChangedTheme(const int& theme);
};
