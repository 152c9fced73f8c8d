/*
 * Starts the tap animation and, independently of it, a timer that returns the object; a duration
 * shorter than the clip cuts it off, and the return happens even without a skeleton.
 */
#include "board/FxTap.h"

#include "board/EffectPool.h"
#include "framework/TaskUtil.h"

void FxTap::Init(bool istutorial) {
    transform().SetLocalScale(engine::Vector3::One());
    if (engine::SkeletonAnimation* mark = skeleton.Get(); mark && mark->IsInitialized()) {
        mark->SetAnimation(0, idleAnim, false);
    }
    engine::GameObject& self = gameObject();
    TaskUtil::Schedule(*this, Callback<>(*this, [&self, istutorial] {
                           EffectPool::Return(self, istutorial ? "FxTapTutorial" : "FxTap");
                       }),
                       animationDuration);
}
