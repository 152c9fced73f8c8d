/*
 * Forwards a component's calls to its object and World through owner_, which is null until
 * GameObject::Attach sets it, so a component's constructor must not use them.
 */
#include "engine/core/Component.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const { return owner_->world(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    world().SyncComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !owner_->activeInHierarchy()) {
        Log::Warning("A routine was not started: \"" + owner_->name() + "\" is inactive or destroyed");
        // The routine was taken by value, so a refused one is destroyed here.
        return {};
    }
    return world().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { world().Routines().Stop(handle); }

void Component::StopAllRoutines() { world().Routines().StopAllOf(*this); }

}  // namespace engine
