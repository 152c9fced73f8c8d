#pragma once
// Seam<I>: one hand-off point of the board's views to a part of the game built beside them (the
// tree-grown popup, the bugs, the tree mover, the planting choice). That part's component implements
// I and registers itself; the board's views ask Seam<I>::Get() at the moment they need it.
//
// Rules:
// - Register(component) makes that component the answer; a later Register replaces it.
// - The registration ends with its owner, by construction: once the component is destroyed Get()
//   is nullptr again. Unregister(component) ends it early (only when that component is the answer).
// - Every new World starts with nothing registered.
// - Get() == nullptr means that part is not in the scene; each caller says what it does then.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

template <class I>
class Seam {
public:
    template <class C>
    static void Register(C& component) {
        static_assert(std::is_base_of_v<engine::Component, C> && std::is_base_of_v<I, C>);
        Entry& entry = Slot();
        entry.owner = engine::Ref<engine::Component>(static_cast<engine::Component&>(component));
        entry.target = &component;
    }
    static void Unregister(const engine::Component& component) {
        Entry& entry = Slot();
        if (entry.owner.Is(&component)) entry = {};
    }
    static I* Get() {
        const Entry& entry = Slot();
        return entry.owner.Get() != nullptr ? entry.target : nullptr;
    }

private:
    struct Entry {
        engine::Ref<engine::Component> owner;
        I* target = nullptr;
    };
    static Entry& Slot() {
        static Entry entry;
        static engine::StaticState::Registration reset([] { entry = {}; });
        return entry;
    }
};
