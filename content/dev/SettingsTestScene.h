#pragma once
// Developer scenes that open the settings dialog, the rate prompt or the policy prompt over the
// stand-in garden, through the real popup stack, sound player and theme controller:
//   --scene SettingsTest, --scene RatePromptTest, --scene PolicyPromptTest

#include <string>

namespace engine {
class World;
}  // namespace engine

namespace content {

inline constexpr const char* kSettingsTestScene = "SettingsTest";
inline constexpr const char* kRatePromptTestScene = "RatePromptTest";
inline constexpr const char* kPolicyPromptTestScene = "PolicyPromptTest";

// Canvas with the garden backdrop, the popup owner, tuning, sound player, theme controller, rate
// controller and booster listener, and the three templates; the popup at `popupPath` opens when
// the scene starts (the settings dialog through its OnOpen).
void BuildSettingsTestScene(engine::World& world, const std::string& popupPath);
void RegisterSettingsTestScenes(engine::World& world);

}  // namespace content
