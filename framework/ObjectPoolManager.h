#pragma once
// ObjectPoolManager: the game scene's register of pools by name, and the templates the spawners
// pass to them (set on the scene object).
//
// Rules:
// - When created it publishes itself as `instance`; it must exist before any Pool wakes.
// - AddNewPool registers a pool under its object's name. The same pool again is not added twice; a
//   second live pool under a registered name cannot register (logged, false). A name whose pool has
//   been destroyed may be taken again.
// - FindPool gives the live pool of a name, or nullptr.
// - The bulk returns walk every pool: DeSpawnAllButIgnoreParticle takes back everything except in
//   "BallParticle" and "BallGlow"; DeSpawnBall only "Ball"; DeSpawnStar only "Star".

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "framework/Pool.h"

class ObjectPoolManager : public engine::Component {
public:
    static inline engine::Ref<ObjectPoolManager> instance;

    static constexpr const char* ball_pool = "Ball";
    static constexpr const char* star_pool = "Star";
    static constexpr const char* Particle_Pool = "BallParticle";
    static constexpr const char* Glow_Pool = "BallGlow";

    engine::Prefab bugPrefab;
    engine::Prefab oxigenPrefab;
    engine::Prefab bubblePrefab;
    engine::Prefab particleUpgradeTreePrefab;
    engine::Prefab particleEvolveTreePrefab;
    engine::Prefab particlePlantTreePrefab;
    engine::Prefab fxTapPrefab;
    engine::Prefab birdFlyBoxPrefab;

    void Awake() override;

    bool AddNewPool(Pool& pool);
    Pool* FindPool(std::string_view name) const;

    void DeSpawnAllButIgnoreParticle();
    void DeSpawnBall();
    void DeSpawnStar();

private:
    std::map<std::string, engine::Ref<Pool>, std::less<>> _Pool;
};
