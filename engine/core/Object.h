#pragma once
// The base of everything the World owns and others may point at weakly: GameObject and Component.

#include "engine/core/Liveness.h"

namespace engine {

class Object {
public:
    Object() : id_(Liveness::Acquire()) {}
    virtual ~Object() { Liveness::Release(id_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    // False from the moment Destroy is called on this object (or an ancestor), though the memory stays
    // valid until the end-of-frame flush.
    bool IsAlive() const { return Liveness::IsAlive(id_); }

private:
    friend class World;
    void MarkDead() { Liveness::Release(id_); }

private:
    ObjectId id_;
};

}  // namespace engine
