#pragma once
// Generation-checked identities. Every GameObject and Component gets an ObjectId when it is made;
// the id stops being alive the moment the object is destroyed (before its memory is freed), so weak
// handles (Ref) can tell a live object from a dead one without touching the object itself.
//
// The table is process-wide and never shrinks, so a handle kept anywhere (even in a static that
// outlives the World) can always be checked safely. Main thread only.

#include <cstdint>

namespace engine {

struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 is never alive

    constexpr bool operator==(const ObjectId&) const = default;
};

class Liveness {
public:
    static ObjectId Acquire();
    static void Release(ObjectId id);  // no effect on an id that is not alive
    static bool IsAlive(ObjectId id);
};

}  // namespace engine
