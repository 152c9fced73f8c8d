#pragma once
// PoolOptions: one pooled template of a Pool — the copies handed out (`active`) and the copies
// waiting (`inactive`) under the pool's own object (`_Container`).
//
// Rules:
// - A template is known by its name: Holds(t) is true when t has this option's template name.
// - Init creates `count` copies at the origin with no rotation, named as the template, under the
//   container, switched off, and appends them to `inactive`.
// - Active takes the first waiting copy (first in, first out), places it at the world position and
//   rotation, switches it on; with none waiting it creates a new copy there under the container.
//   The copy is appended to `active` and returned. The pool grows without limit.
// - ActiveLocal does the same but moves the copy under `parent` with the given local position and
//   rotation and a local scale of 1.
// - Deactive moves an active copy back under the container, switches it off and moves it from
//   `active` to the end of `inactive`. DeactiveAll does that for every active copy, last first.
// - Copies destroyed by someone else (for instance with a foreign parent) are dropped from both
//   lists and never handed out or touched again.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class PoolOptions {
public:
    engine::Prefab prefab;
    int count = 1;
    std::vector<engine::Ref<engine::GameObject>> active;
    std::vector<engine::Ref<engine::GameObject>> inactive;
    engine::Ref<engine::GameObject> _Container;

    bool Holds(const engine::Prefab& candidate) const { return candidate.name == prefab.name; }
    bool HoldsActive(const engine::GameObject& object) const;

    void Init(engine::GameObject& container);
    engine::GameObject* Active(engine::Vector3 position, float rotation);
    engine::GameObject* ActiveLocal(engine::Vector3 localPosition, float localRotation, engine::Transform& parent);
    void Deactive(engine::GameObject& object);
    void DeactiveAll();

private:
    engine::GameObject* TakeWaiting();
    engine::GameObject* MakeCopy(engine::GameObject& parent, engine::Vector3 position, float rotation, bool local);
    void DropDead();
};
