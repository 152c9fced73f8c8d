#pragma once
// WorldSystem: an engine service that lives as long as its World and usually hooks into frame
// phases (tweens, animation, input, drawing, audio). World::GetSystem<T>() makes it on first use.
// Systems are destroyed after every object of the World, last-made first, so a system outlives
// every component that uses it.

namespace engine {

class World;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
};

}  // namespace engine
