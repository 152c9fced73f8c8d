#pragma once
// ParticleUpgradeTree: the ring that plays over a tree after an upgrade (pool "ParticleUpgradeTree").
// Init plays the x10 animation or the plain one once on track 0; when either completes, the effect
// returns to its pool.

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ParticleUpgradeTree : public engine::Component {
public:
    std::string upgradeAnim = "upgrade";
    std::string upgradeX10Anim = "upgrade x10";
    engine::Ref<engine::SkeletonAnimation> skeleton;

    void Init(bool x10);
    void OnAnimationComplete(const std::string& animation);

    void Awake() override;
};
