/*
 * Routes spawn and return requests to the PoolOptions that handles the template. Spawning picks
 * the option by prefab name through OptionFor, while returning asks each option whether the object
 * is in its active list. The options keep the copies, so the pool itself holds no list of them.
 */
#include "framework/Pool.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/ObjectPoolManager.h"

void Pool::Awake() {
    if (ObjectPoolManager* manager = ObjectPoolManager::instance.Get()) {
        manager->AddNewPool(*this);
    } else {
        engine::Log::Error("Pool \"" + gameObject().name() + "\": no ObjectPoolManager exists; the pool is not registered");
    }
    // Iterates by reference because Init fills the lists inside the stored option; a copy of the
    // option would lose them.
    for (PoolOptions& option : _PoolOptions) option.Init(gameObject());
}

PoolOptions* Pool::OptionFor(std::string_view prefabName) {
    for (PoolOptions& option : _PoolOptions) {
        // Templates are matched by name alone, so of two options with the same prefab name only
        // the first is ever used for spawning.
        if (option.prefab.name == prefabName) return &option;
    }
    engine::Log::Error("Gameobject does not exist in list Pool!");
    return nullptr;
}

engine::GameObject* Pool::Spawn(const engine::Prefab& prefab, engine::Vector3 position, float rotation) {
    PoolOptions* option = OptionFor(prefab.name);
    return option == nullptr ? nullptr : option->Active(position, rotation);
}

engine::GameObject* Pool::SpawnLocal(const engine::Prefab& prefab, engine::Vector3 localPosition,
                                     float localRotation, engine::Transform& parent) {
    PoolOptions* option = OptionFor(prefab.name);
    return option == nullptr ? nullptr : option->ActiveLocal(localPosition, localRotation, parent);
}

engine::GameObject* Pool::Spawn_2(std::string_view prefabName, engine::Vector3 position, float rotation) {
    PoolOptions* option = OptionFor(prefabName);
    return option == nullptr ? nullptr : option->Active(position, rotation);
}

void Pool::DeSpawn(engine::GameObject& object) {
    for (PoolOptions& option : _PoolOptions) {
        if (!option.HoldsActive(object)) continue;
        option.Deactive(object);
        // Stops at the first holder, so an object is returned to one option only.
        return;
    }
    engine::Log::Error("Gameobject " + object.name() + " does not exist in active list!");
}

void Pool::DeActiveAll() {
    for (auto option = _PoolOptions.rbegin(); option != _PoolOptions.rend(); ++option) option->DeactiveAll();
}
