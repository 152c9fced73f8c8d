/*
 * Keeps the copies of one template in two lists, those handed out and those waiting. Init stocks
 * the waiting list; Active and ActiveLocal take from it through TakeWaiting or make a new copy
 * when it is empty, and Deactive moves a copy back. The entries are references that turn empty
 * when an object is destroyed elsewhere, so DropDead clears such entries before the lists are used
 * for taking or returning.
 */
#include "framework/PoolOptions.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {

void DropDeadFrom(std::vector<engine::Ref<engine::GameObject>>& list) {
    std::erase_if(list, [](const engine::Ref<engine::GameObject>& entry) { return !entry; });
}

// World placement, or local placement at unit scale under the copy's present parent.
void Place(engine::GameObject& copy, engine::Vector3 position, float rotation, bool local) {
    engine::Transform& transform = copy.transform();
    if (local) {
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
        // A reused copy may carry a scale from its earlier use or parent, so local placement
        // resets it; world placement leaves the scale alone.
        transform.SetLocalScale(engine::Vector3::One());
    } else {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    }
}

}  // namespace

bool PoolOptions::HoldsActive(const engine::GameObject& object) const {
    return std::any_of(active.begin(), active.end(),
                       [&](const engine::Ref<engine::GameObject>& entry) { return entry.Id() == object.Id(); });
}

void PoolOptions::Init(engine::GameObject& container) {
    _Container = container;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = MakeCopy(container, {}, 0.0f, false);
        // A failed copy ends the stocking. `count` is a starting stock and not a limit: with a
        // count of 2 and both copies out, the next request makes a third.
        if (copy == nullptr) return;
        copy->SetActive(false);
        inactive.emplace_back(*copy);
    }
}

engine::GameObject* PoolOptions::Active(engine::Vector3 position, float rotation) {
    engine::GameObject* copy = TakeWaiting();
    if (copy != nullptr) {
        // Placed while still inactive, so whatever runs on activation sees the new position.
        Place(*copy, position, rotation, false);
        copy->SetActive(true);
    } else if (engine::GameObject* container = _Container.Get()) {
        copy = MakeCopy(*container, position, rotation, false);
    }
    if (copy == nullptr) return nullptr;
    active.emplace_back(*copy);
    return copy;
}

engine::GameObject* PoolOptions::ActiveLocal(engine::Vector3 localPosition, float localRotation,
                                             engine::Transform& parent) {
    engine::GameObject* copy = TakeWaiting();
    if (copy != nullptr) {
        // The parent has to be set first, because the local values that follow are relative to it.
        copy->transform().SetParent(&parent, false);
        Place(*copy, localPosition, localRotation, true);
        copy->SetActive(true);
    } else {
        copy = MakeCopy(parent.gameObject(), localPosition, localRotation, true);
    }
    if (copy == nullptr) return nullptr;
    active.emplace_back(*copy);
    return copy;
}

void PoolOptions::Deactive(engine::GameObject& object) {
    DropDead();
    const engine::Ref<engine::GameObject> wanted(object);
    auto found = std::find(active.begin(), active.end(), wanted);
    // An object that is not out is ignored, so returning a copy twice cannot put it in the waiting
    // list twice and hand it to two users.
    if (found == active.end()) return;
    active.erase(found);
    // Brings a copy spawned under another parent back to the container, so it no longer depends on
    // that parent while it waits.
    if (engine::GameObject* container = _Container.Get()) object.transform().SetParent(&container->transform());
    object.SetActive(false);
    inactive.push_back(wanted);
}

void PoolOptions::DeactiveAll() {
    DropDead();
    while (!active.empty()) {
        engine::GameObject* last = active.back().Get();
        // Checked on each pass because deactivating one copy may run code that destroys another
        // after DropDead has run.
        if (last == nullptr) {
            active.pop_back();
            continue;
        }
        Deactive(*last);
    }
}

engine::GameObject* PoolOptions::TakeWaiting() {
    DropDead();
    if (inactive.empty()) return nullptr;
    engine::GameObject* first = inactive.front().Get();
    // Takes from the front while returns go to the back, so the longest waiting copy is reused
    // first: return A, then B, and the next request gets A.
    inactive.erase(inactive.begin());
    return first;
}

// A fresh copy of the template under `parent`, placed before it wakes.
engine::GameObject* PoolOptions::MakeCopy(engine::GameObject& parent, engine::Vector3 position, float rotation,
                                          bool local) {
    if (!parent.IsAlive()) {
        engine::Log::Error("Pool: the container of \"" + prefab.name + "\" is gone; no copy is made");
        return nullptr;
    }
    engine::World& world = parent.world();
    // The scope lasts until the function returns, which keeps the name and placement below inside
    // it.
    engine::World::BuildScope wakeWhenPlaced(world);
    engine::GameObject& copy = world.Instantiate(prefab, &parent);
    copy.SetName(prefab.name);
    Place(copy, position, rotation, local);
    return &copy;
}

void PoolOptions::DropDead() {
    DropDeadFrom(active);
    DropDeadFrom(inactive);
}
