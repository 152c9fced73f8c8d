/*
 * Looks the pool up by name on each call and forwards to it, so no pool pointer is kept between
 * calls. Spawning without a pool gives null, which callers must check, while returning without one
 * destroys the object so that it does not linger in the world.
 */
#include "board/EffectPool.h"

#include "engine/core/World.h"
#include "framework/Pool.h"

namespace {

Pool* PoolNamed(std::string_view name) {
    ObjectPoolManager* pools = ObjectPoolManager::instance.Get();
    return pools != nullptr ? pools->FindPool(name) : nullptr;
}

}  // namespace

engine::GameObject* EffectPool::SpawnAt(std::string_view pool, Template field, engine::Vector3 worldPoint) {
    Pool* found = PoolNamed(pool);
    if (found == nullptr) return nullptr;
    // The member pointer picks the template out of the manager, which must exist here because the
    // pool was found through it.
    return found->Spawn(ObjectPoolManager::instance.Get()->*field, worldPoint, 0.0f);
}

engine::GameObject* EffectPool::SpawnUnder(std::string_view pool, Template field, engine::Vector3 localPoint,
                                           engine::Transform& parent) {
    Pool* found = PoolNamed(pool);
    if (found == nullptr) return nullptr;
    return found->SpawnLocal(ObjectPoolManager::instance.Get()->*field, localPoint, 0.0f, parent);
}

void EffectPool::Return(engine::GameObject& effect, std::string_view pool) {
    if (Pool* found = PoolNamed(pool)) {
        found->DeSpawn(effect);
    } else {
        effect.world().Destroy(effect);
    }
}
