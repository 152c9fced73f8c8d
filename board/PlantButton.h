#pragma once
// PlantButton: the plant button of a tab row: its background, the coin and price, the title above the
// price and the single centred text of the other looks.
//
// Rules (UpdateUI; every part a look does not name is hidden):
// - CanPlant at price exactly 0: centred "Plant" in canUnlockColor, background plantWithCostZeroSprite.
// - CanPlant with a price: coin at alpha 1, the price (currency text) and the title "Plant" in
//   canUnlockColor, background plantWithCostNotEqualZeroSprite.
// - EnoughLevel: coin at alpha 0.5, price and title in canNotUnlockColor, background unchanged.
// - NotEnoughlevel: centred "Plant at \nLv." and the unlock level, colour unchanged; background
//   unchanged.
// - CanPlantNew: centred "Plant New" in canUnlockColor, background plantWithCostZeroSprite.
// - UpdateSpecialTreeUI: CanUnlockSpecial shows centred "Plant" (canUnlockColor) without the
//   information button; NotCollectedEnoughCard shows the given description (canNotUnlockColor) and
//   the information button. Coin, price and title stay hidden; other values change nothing.
// - OnInformationButtonClick (the information button): opens "Popups/SpecialInformationPopup" over
//   a dim panel through the HUD menu and runs its OnOpen once it has loaded.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

class PlantButton : public engine::Component {
public:
    enum class PlantState : int { CanPlant = 0, EnoughLevel = 1, NotEnoughlevel = 2, CanPlantNew = 3 };
    enum class SpecialPlantState : int { NotCollectedEnoughCard = 0, CanUnlockSpecial = 1 };

    engine::Ref<engine::Image> thisImage;
    engine::Ref<engine::Image> coinIcon;
    engine::Ref<engine::Text> plantCostText;
    engine::Ref<engine::Text> plantTittleText;
    engine::Ref<engine::Text> unlockLevelText;
    engine::Color canUnlockColor = engine::Color::White();
    engine::Color canNotUnlockColor = engine::Color(0.8f, 0.8f, 0.8f, 1.0f);
    engine::Ref<engine::GameObject> informationButton;
    const engine::Sprite* plantWithCostZeroSprite = nullptr;
    const engine::Sprite* plantWithCostNotEqualZeroSprite = nullptr;

    void UpdateUI(PlantState state, double plantCost, int plantLevel);
    void UpdateSpecialTreeUI(SpecialPlantState state, const std::string& description);
    void PlaySoundButtonClick();
    void OnInformationButtonClick();

private:
    void ShowCentred(const std::string& text, const engine::Color* colour);
    void ShowPrice(double plantCost, const engine::Color& colour, float coinAlpha);
    void SetBackground(const engine::Sprite* sprite);
};
