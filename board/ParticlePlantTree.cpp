#include "board/ParticlePlantTree.h"

#include "board/EffectPool.h"
#include "board/PlantTreeView.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"

// Heard from the first wake: a copy taken from the pool and initialised in the same frame must not
// miss an end raised before its Start.
void ParticlePlantTree::Awake() {
    EventDispacher<PlantTreeView*>::AddListener(
        EventName::On_Stop_Plant_Tree_Particle,
        Callback<PlantTreeView*>(*this, &ParticlePlantTree::OnStopPlantTreeParticle));
}

void ParticlePlantTree::OnDestroy() {
    EventDispacher<PlantTreeView*>::RemoveListener(
        EventName::On_Stop_Plant_Tree_Particle,
        Callback<PlantTreeView*>(*this, &ParticlePlantTree::OnStopPlantTreeParticle));
}

void ParticlePlantTree::Init(PlantTreeView& view) {
    thisPlantTreeView = view;
    if (engine::ParticleSystem* sparkle = plantParticle.Get()) sparkle->Play();
}

void ParticlePlantTree::OnStopPlantTreeParticle(PlantTreeView* const& view) {
    if (view == nullptr || !thisPlantTreeView.Is(view) || !gameObject().activeInHierarchy()) return;
    thisPlantTreeView.Reset();
    if (engine::ParticleSystem* sparkle = plantParticle.Get()) sparkle->Stop();
    EffectPool::Return(gameObject(), "ParticlePlantTree");
}
