/*
 * Puts two clips on track 0, so the loop follows the single pass.
 */
#include "shell/HomeTittleAnim.h"

void HomeTittleAnim::Start() {
    engine::SkeletonAnimation* anim = tittleAnim.Get();
    if (anim == nullptr) return;
    anim->SetAnimation(0, tittleStartAnim, false);
    anim->AddAnimation(0, tittleIdleAnim, true);
}
