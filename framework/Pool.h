#pragma once
// Pool: hands out and takes back copies of its templates instead of creating and destroying them.
// Its object's name is the pool's name ("Bug", "Oxigen", "FxTapTutorial", ...).
//
// Rules:
// - Set `_PoolOptions` before the pool wakes (the scene sets it while it is built). When it wakes it
//   registers with ObjectPoolManager::instance (which must exist already; without it the pool logs
//   and still works for whoever holds it), then runs Init of each option with its own object as the
//   container.
// - Spawn and SpawnLocal use the first option that holds the template; with none, they log
//   "Gameobject does not exist in list Pool!" and return nullptr. Spawn_2 finds the template by name.
// - DeSpawn returns a copy to the first option whose active list holds it; a copy that is not out
//   logs "Gameobject <name> does not exist in active list!" and nothing changes.
// - DeActiveAll takes back every copy that is out, last option first, last copy first.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "framework/PoolOptions.h"

class Pool : public engine::Component {
public:
    std::vector<PoolOptions> _PoolOptions;

    void Awake() override;

    engine::GameObject* Spawn(const engine::Prefab& prefab, engine::Vector3 position, float rotation);
    engine::GameObject* SpawnLocal(const engine::Prefab& prefab, engine::Vector3 localPosition, float localRotation,
                                   engine::Transform& parent);
    engine::GameObject* Spawn_2(std::string_view prefabName, engine::Vector3 position, float rotation);
    void DeSpawn(engine::GameObject& object);
    void DeActiveAll();

private:
    PoolOptions* OptionFor(std::string_view prefabName);
};
