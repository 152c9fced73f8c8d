#pragma once
// TestScript: scrolls the board from the keyboard. While W is held and the scroll view's vertical
// normalised position is at least 0 the content moves up by offset × frame time; else while S is
// held and the position is at most 0.8 it moves down likewise; after a move it logs the position.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ScrollRect;
}

class TestScript : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    float offset = 100.0f;

    void Update() override;
};
