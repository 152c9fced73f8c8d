#pragma once
// ParticlePlantTree: the soil sparkle over a slot while its tree is planting (pool
// "ParticlePlantTree"). It plays from Init until "On_Stop_Plant_Tree_Particle" names its own tree
// view; the end of another tree's planting leaves it playing. It listens from Start until destroyed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"

class PlantTreeView;

class ParticlePlantTree : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> plantParticle;
    engine::Ref<PlantTreeView> thisPlantTreeView;

    void Init(PlantTreeView& view);
    void OnStopPlantTreeParticle(PlantTreeView* const& view);

    void Awake() override;
    void OnDestroy() override;
};
