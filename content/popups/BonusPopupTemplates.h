#pragma once
// The templates of the two coin-bonus popups ("Popups/TreeGrownPopup", "Popups/LevelUpBonusPopup")
// and of the flying reward coin, built from the popup kit.
//
// Each bonus popup: a card with its ribbon title, an icon, a line of text, the amount in its well
// ("Frame/Amount/Value"), an amber video button ("Frame/VideoButton", three times the amount) and a
// green collect button ("Frame/PrimaryButton"). The level-up popup adds the gift-tree offer below
// the card ("GiftOffer", its button "GiftOffer/GiftButton"), hidden unless the popup offers it.

namespace engine {
class GameObject;
class Templates;
class World;
}  // namespace engine

class BaseScene;
class Menu;

namespace content::popups {

inline constexpr const char* kFlyCoinName = "FlyCoin";

void BuildTreeGrownPopup(engine::GameObject& root);
void BuildLevelUpBonusPopup(engine::GameObject& root);
// A gold coin, 90 canvas units wide, that takes no taps.
void BuildFlyCoin(engine::GameObject& root);
// Registers both popup templates by path.
void RegisterBonusPopups(engine::Templates& templates);
// The game scene's part of it: the coin-fly effect on its own "FlyAnim" canvas under `popupCanvas`,
// aimed at the HUD's coin counter (menu.coinFlyTargetObject / coinFlyTargetText, set before this
// call), the bonus popup opener over `scene`, and the rate controller the level-up popup hands its
// after-close step to.
void InstallBonusRewards(engine::World& world, engine::GameObject& popupCanvas, BaseScene& scene, Menu& menu);

}  // namespace content::popups
