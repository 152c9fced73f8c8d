#pragma once
// SkeletonUpdater: steps every skeleton of a World once per frame in the Animation phase, in the order
// the skeletons woke. Skeletons register themselves when they wake.
//
// It walks its list by index and checks each entry's liveness before use, so a callback may destroy
// any skeleton (itself included) or make new ones; new ones are first stepped in the next frame, and
// dead ones are dropped after the pass.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class SkeletonAnimation;

class SkeletonUpdater : public WorldSystem {
public:
    explicit SkeletonUpdater(World& world);
    ~SkeletonUpdater() override;

    void Add(SkeletonAnimation& skeleton);

private:
    void StepAll();

    World& world_;
    World::HookId hook_ = 0;
    std::vector<Ref<SkeletonAnimation>> skeletons_;
};

}  // namespace engine
