#pragma once
// Lifetime: the life of a plain object (a model class that is not a component), for everything
// that takes an owner or a guard: Timer::Create, guarded Callback closures.
//
//   class AbstractPowerup {
//       Lifetime life_;  // ends with the power-up
//       void Wake() { timer_ = Timer::Create(life_, Key()); timer_->OnComplete += [this] { ... }; }
//   };
//
// Rules:
// - It is alive from construction to destruction; its holder's timers stop and its guarded
//   closures are skipped from the moment it is destroyed, before the holder's memory goes.
// - A copy is a new life: the copy's timers and closures are its own. Assigning one Lifetime to
//   another changes neither.
// - Main thread only.

#include "engine/core/Object.h"

class Lifetime : public engine::Object {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& /*other*/) : engine::Object() {}
    Lifetime& operator=(const Lifetime& /*other*/) { return *this; }
    ~Lifetime() override = default;
};
