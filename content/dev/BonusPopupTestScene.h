#pragma once
// A developer scene for the coin-bonus popups and the coin-fly effect (start it with --scene
// BonusPopupTest): a stand-in garden with a coin counter at the top, the popup stack, the ad stack
// of the desktop build and the fly effect. At start the player stands at level 6 and the level-up
// bonus popup opens (with the gift-tree offer); "Collect" flies the coins into the counter, "Collect
// x3" plays a rewarded video first. The "Grown" button at the top opens the tree-grown popup.

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kBonusPopupTestScene = "BonusPopupTest";
inline constexpr int kBonusPopupTestLevel = 6;
inline constexpr double kTreeGrownTestEarning = 12500;

void BuildBonusPopupTestScene(engine::World& world);

}  // namespace content
