#pragma once
// The timed x2 offer in the game scene: its badge (the boost icon on a turning golden halo, an "x2"
// chip and the countdown pill) that slides in from beyond the right edge of the screen at 85 % of its
// height, and the popup template "Popups/X2BoosterPopup" that offers the doubled booster for a
// rewarded video.

namespace engine {
class GameObject;
class Templates;
}  // namespace engine
class BaseScene;
class X2BoosterManager;

namespace content::features {

inline constexpr float kX2ShownX = 4.3f;   // world units: the badge's centre while shown
inline constexpr float kX2HiddenX = 6.8f;  // beyond the right edge

X2BoosterManager& BuildX2Offer(engine::GameObject& hudRoot, BaseScene& scene);
void RegisterX2BoosterPopupTemplate(engine::Templates& templates);

}  // namespace content::features
