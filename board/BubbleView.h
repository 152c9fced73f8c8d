#pragma once
// BubbleView: a bubble rising from a slot after a production (pools "Bubble" and "BubbleTutorial").
//
// Init(isTutorial): scale 1; it rises 350 units in timeToFly seconds and returns to its pool; its
// inner bubble starts at the centre and drifts to the side the animator flag "isLeft" names (a coin
// toss, true above 0.5).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AnimatorFlags;
class RectTransform;
}  // namespace engine

class BubbleView : public engine::Component {
public:
    static constexpr float kRise = 350.0f;

    engine::Ref<engine::RectTransform> bubbleRect;
    float timeToFly = 1.0f;
    engine::Ref<engine::AnimatorFlags> animator;

    void Init(bool isTutorial);
};
