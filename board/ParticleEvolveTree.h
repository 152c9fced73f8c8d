#pragma once
// ParticleEvolveTree: the burst when a tree reaches a new look (pool "ParticleEvolveTree").
// Init restarts the burst with its children and, after its main duration, stops it and returns it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"

class ParticleEvolveTree : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> evolveParticle;

    void Init();
};
