/*
 * Starts an upgrade ring in Init and gives the effect back to its pool through the completion
 * callback that Awake hooks up.
 */
#include "board/ParticleUpgradeTree.h"

#include "board/EffectPool.h"

void ParticleUpgradeTree::Awake() {
    engine::SkeletonAnimation* ring = skeleton.Get();
    if (ring == nullptr) return;
    engine::Ref<ParticleUpgradeTree> self(*this);
    ring->onComplete = [self](const std::string& animation) {
        if (ParticleUpgradeTree* live = self.Get()) live->OnAnimationComplete(animation);
    };
}

void ParticleUpgradeTree::Init(bool x10) {
    engine::SkeletonAnimation* ring = skeleton.Get();
    // With no ring ready no completion would ever come, so the effect goes back to the pool at
    // once.
    if (ring == nullptr || !ring->IsInitialized()) {
        EffectPool::Return(gameObject(), "ParticleUpgradeTree");
        return;
    }
    ring->SetAnimation(0, x10 ? upgradeX10Anim : upgradeAnim, false);
}

void ParticleUpgradeTree::OnAnimationComplete(const std::string& animation) {
    if (animation != upgradeAnim && animation != upgradeX10Anim) return;
    EffectPool::Return(gameObject(), "ParticleUpgradeTree");
}
