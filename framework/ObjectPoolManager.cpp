/*
 * Keeps a map from object name to pool, which Pool::Awake fills through AddNewPool and which the
 * lookups and bulk returns read. The map holds references that do not keep a pool alive, so a
 * destroyed pool leaves an entry behind that reads as nullptr.
 */
#include "framework/ObjectPoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/log/Log.h"

namespace {

engine::StaticState::Registration resetInstance([] { ObjectPoolManager::instance.Reset(); });

}  // namespace

// One manager per scene: a second one would take over the instance and hide every pool the first
// knows, so lookups would quietly find nothing. Say so loudly.
void ObjectPoolManager::Awake() {
    if (ObjectPoolManager* live = instance.Get(); live != nullptr && live != this) {
        engine::Log::Error("ObjectPoolManager: a second manager woke on \"" + gameObject().name() +
                           "\"; the pools of \"" + live->gameObject().name() + "\" are no longer found");
    }
    // Runs whether or not a second manager was reported, so the latest one to wake is the one
    // pools register with.
    instance = *this;
}

bool ObjectPoolManager::AddNewPool(Pool& pool) {
    const std::string& name = pool.gameObject().name();
    auto found = _Pool.find(name);
    if (found == _Pool.end()) {
        _Pool.emplace(name, pool);
        return true;
    }
    // A known name has three outcomes: the same pool passes, another live pool is refused, and an
    // entry whose pool is gone is pointed at the new one.
    if (found->second.Is(&pool)) return true;
    if (found->second) {
        engine::Log::Error("ObjectPoolManager: a pool named \"" + name + "\" is already registered; the second cannot register");
        return false;
    }
    found->second = pool;
    return true;
}

Pool* ObjectPoolManager::FindPool(std::string_view name) const {
    auto found = _Pool.find(name);
    return found == _Pool.end() ? nullptr : found->second.Get();
}

void ObjectPoolManager::DeSpawnAllButIgnoreParticle() {
    for (const auto& [name, pool] : _Pool) {
        if (name == Particle_Pool || name == Glow_Pool) continue;
        if (Pool* live = pool.Get()) live->DeActiveAll();
    }
}

void ObjectPoolManager::DeSpawnBall() {
    // Without a live pool of this name the call does nothing and logs nothing.
    if (Pool* pool = FindPool(ball_pool)) pool->DeActiveAll();
}

void ObjectPoolManager::DeSpawnStar() {
    if (Pool* pool = FindPool(star_pool)) pool->DeActiveAll();
}
