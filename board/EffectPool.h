#pragma once
// EffectPool: how the board's views take their effects from the named pools of ObjectPoolManager and
// how the effects give themselves back. A missing pool manager, pool or template gives no effect
// (the pool logs its own misses); nothing else changes.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "framework/ObjectPoolManager.h"

class EffectPool {
public:
    using Template = engine::Prefab ObjectPoolManager::*;

    // A copy placed at a world point.
    static engine::GameObject* SpawnAt(std::string_view pool, Template field, engine::Vector3 worldPoint);
    // A copy moved under `parent` at a local position.
    static engine::GameObject* SpawnUnder(std::string_view pool, Template field, engine::Vector3 localPoint,
                                          engine::Transform& parent);
    // The effect goes back to its pool (or is destroyed when the pool is gone).
    static void Return(engine::GameObject& effect, std::string_view pool);
};
