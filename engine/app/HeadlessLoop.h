#pragma once
// Runs a World without a window: fixed 1/60 s frames, as fast as the machine allows, until the
// game quits, `gameSeconds` of game time have passed (0: no limit), or `done` (when given) says so;
// after `done` one more frame runs, so that the last steps it waited on (a screenshot, a quit) land.
// `beforeFrame` (optional) runs before every frame, also while the game is paused. Returns the frames run.

#include <cstdint>
#include <functional>

namespace engine {

class World;

uint64_t RunHeadless(World& world, double gameSeconds, const std::function<void()>& beforeFrame = {},
                     const std::function<bool()>& done = {});

}  // namespace engine
