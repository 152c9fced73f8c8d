/*
 * Runs two tweens of equal length side by side, a linear climb of the bubble and an eased sideways
 * drift of its inner rect, and hands the object to EffectPool when the climb completes.
 */
#include "board/BubbleView.h"

#include "board/EffectPool.h"
#include "engine/anim/AnimatorFlags.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void BubbleView::Init(bool isTutorial) {
    transform().SetLocalScale(engine::Vector3::One());
    engine::GameObject& self = gameObject();
    // The target is relative to the current local position, so the bubble must be placed before
    // Init.
    engine::Tweens::MoveLocal(transform(), transform().localPosition() + engine::Vector3(0.0f, kRise, 0.0f), timeToFly)
        .SetEase(engine::Ease::Linear)
        .OnComplete([&self, isTutorial] { EffectPool::Return(self, isTutorial ? "BubbleTutorial" : "Bubble"); });
    // One toss feeds both drift and flag: 0.7 gives x = -40 and isLeft true.
    const bool left = engine::Random::Value01() > 0.5f;
    if (engine::RectTransform* inner = bubbleRect.Get()) {
        inner->SetLocalPosition({});
        engine::Tweens::MoveLocal(*inner, engine::Vector3(left ? -40.0f : 40.0f, 0.0f, 0.0f), timeToFly)
            .SetEase(engine::Ease::InOutSine);
    }
    if (engine::AnimatorFlags* flags = animator.Get()) flags->SetBool("isLeft", left);
}
