/*
 * Runs one endless tween at a time on the component's own transform, each starting from a reset
 * pose.
 */
#include "features/spin/SpinTittleAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void SpinTittleAnim::Play(int animation) {
    if (animation < 1 || animation > kAnimationCount) return;
    engine::Transform& title = transform();
    // The loops never finish by themselves, so the old one must be killed before the pose is
    // reset, or it would keep overwriting rotation or scale.
    engine::Tweens::KillTarget(title);
    title.SetLocalRotation(0);
    title.SetLocalScale({1, 1, 1});
    current = animation;
    switch (animation) {
        case 1:
            title.SetLocalRotation(-4);
            engine::Tweens::RotateLocal(title, 8.0f, 0.6f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
            break;
        case 2:
            // One round lasts 0.15 + 0.15 + 0.2 + 1.0 = 1.5 s and ends at scale 1, so the next
            // begins without a jump.
            engine::Tweens::Sequence(title)
                .Append(engine::Tweens::Scale(title, engine::Vector3{1.08f, 0.92f, 1}, 0.15f))
                .Append(engine::Tweens::Scale(title, engine::Vector3{0.96f, 1.06f, 1}, 0.15f))
                .Append(engine::Tweens::Scale(title, engine::Vector3{1, 1, 1}, 0.2f).SetEase(engine::Ease::OutBack))
                .AppendInterval(1.0f)
                .SetLoops(-1);
            break;
        default:
            engine::Tweens::Scale(title, 1.08f, 0.5f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
            break;
    }
}
