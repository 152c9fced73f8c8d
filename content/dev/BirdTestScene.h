#pragma once
// A developer scene for the bonus bird and the x2 offer (start it with --scene BirdTest): a stand-in
// garden, the popup stack, the ad stack of the desktop build, the power-ups, a finished tutorial
// (for this run only: nothing is saved), and the bird and the offer on short delays: the first bird
// after 2 s and the next 3 s after it leaves, the badge after 3 s for 8 s at a time. Tap the bird
// for its gift box; tap the badge for the offer.

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kBirdTestScene = "BirdTest";

void BuildBirdTestScene(engine::World& world);

}  // namespace content
