/*
 * Replays a pooled particle burst from empty, then stops it and returns the object to its pool
 * once the burst's duration has passed.
 */
#include "board/ParticleEvolveTree.h"

#include "board/EffectPool.h"
#include "framework/TaskUtil.h"

void ParticleEvolveTree::Init() {
    engine::ParticleSystem* burst = evolveParticle.Get();
    if (burst == nullptr) return;
    // Stop and Clear remove particles left from an earlier use before Play.
    burst->Stop();
    burst->Clear();
    burst->Play();
    engine::Ref<engine::ParticleSystem> held(*burst);
    engine::GameObject& self = gameObject();
    TaskUtil::Schedule(*this, Callback<>(*this, [held, &self] {
                           if (engine::ParticleSystem* live = held.Get()) live->Stop();
                           EffectPool::Return(self, "ParticleEvolveTree");
                       }),
                       burst->duration());
}
