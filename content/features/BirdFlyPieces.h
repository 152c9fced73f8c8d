#pragma once
// The bonus bird in the game scene: its own layer over the board and the HUD (under the popups),
// the bird with its rig and tap area resting beyond the right edge of the screen, the place its box
// is dropped from, the height it leaves by after a tap, and the pool "BirdFly" of gift boxes (each
// with its rig and a confetti burst). Scene values: yRandomPos 1.5 and moveSpeed 6 world units
// (+-150 canvas units of height, 600 canvas units a second of fall), a bow of 0.9 in each crossing.

namespace engine {
class World;
}
class BaseScene;
class BirdFlyManager;

namespace content::features {

inline constexpr float kBirdRestX = 7.0f;      // world units: beyond the screen's right edge
inline constexpr float kBirdExitY = 11.8f;     // world units: above the screen's top
inline constexpr float kBoxFallSpeed = 6.0f;   // world units a second
inline constexpr float kBirdHeightSpread = 1.5f;
inline constexpr float kBirdBow = 0.9f;

BirdFlyManager& BuildBirdFly(engine::World& world, BaseScene& scene);

}  // namespace content::features
