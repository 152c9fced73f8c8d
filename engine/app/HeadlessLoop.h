#pragma once
// Runs a World without a window: fixed 1/60 s frames, as fast as the machine allows, until the
// game quits or `gameSeconds` of game time have passed (0: no limit). Returns the frames run.

#include <cstdint>

namespace engine {

class World;

uint64_t RunHeadless(World& world, double gameSeconds);

}  // namespace engine
