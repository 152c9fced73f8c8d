/*
 * Hooks the Animation phase for as long as it lives and passes each active skeleton the same frame
 * delta.
 */
#include "engine/anim/SkeletonUpdater.h"

#include "engine/anim/SkeletonAnimation.h"

namespace engine {

SkeletonUpdater::SkeletonUpdater(World& world) : world_(world) {
    hook_ = world_.AddPhaseHook(FramePhase::Animation, [this] { StepAll(); });
}

// The hook captures `this`, so it must not outlive the updater.
SkeletonUpdater::~SkeletonUpdater() { world_.RemovePhaseHook(hook_); }

void SkeletonUpdater::Add(SkeletonAnimation& skeleton) { skeletons_.emplace_back(skeleton); }

void SkeletonUpdater::StepAll() {
    const float deltaTime = world_.time().DeltaTime();
    const size_t count = skeletons_.size();
    for (size_t i = 0; i < count; ++i) {
        SkeletonAnimation* skeleton = skeletons_[i].Get();
        if (skeleton == nullptr || !skeleton->isActiveAndEnabled()) continue;
        skeleton->Tick(deltaTime);
    }
    // Erasing waits until the loop is over, since removal shifts the indexes it walks by.
    std::erase_if(skeletons_, [](const Ref<SkeletonAnimation>& skeleton) { return !skeleton; });
}

}  // namespace engine
