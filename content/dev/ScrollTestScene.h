#pragma once
// A developer scene for the two list scrollers: on the left a long list in the game's own scroll view
// (drag it, fling it, use the wheel; rows outside the window are switched off as it moves), on the
// right a list in the engine's scroll view whose rows are buttons: tapping one highlights it and
// centres it. Start it with --scene ScrollTest.

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kScrollTestScene = "ScrollTest";

void BuildScrollTestScene(engine::World& world);

}  // namespace content
