#pragma once
// NightShade: shows the moonlit shade over the board at night only. By day nothing is drawn there
// at all, which also spares the blending of a board-sized translucent layer every frame.
//
// Rules: when it starts it applies the stored current theme, then follows "Theme_Changed" until it
// is destroyed: 1 shows `shade`, 0 hides it, any other value changes nothing.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content::looks {

class NightShade : public engine::Component {
public:
    engine::Ref<engine::GameObject> shade;

    void Start() override;
    void OnDestroy() override;

    void OnChangedTheme(const int& theme);
};

}  // namespace content::looks
