/*
 * Switches a tab row's plant button between two layouts: one centred text, or a coin with price
 * and title. UpdateUI and UpdateSpecialTreeUI pick the look for a state and pass it to ShowCentred
 * or ShowPrice, which show their own parts and hide the other's, so looks can follow one another
 * in any order. What a look does not set, such as the background while the level is too low, stays
 * from the look before. Clicks go out to the sound manager and the menu.
 */
#include "board/PlantButton.h"

#include "board/SpecialInformationPopup.h"

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/SoundManager.h"
#include "framework/StringExtension.h"
#include "shell/Menu.h"

namespace {

// Takes null, so a part left unassigned is skipped and the rest of the look still applies.
void Show(engine::Graphic* graphic, bool shown) {
    if (graphic != nullptr) graphic->gameObject().SetActive(shown);
}

void Paint(engine::Graphic* graphic, const engine::Color& colour) {
    if (graphic != nullptr) graphic->SetColor(colour);
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    // The colour is read back first so that dimming the coin changes its alpha and keeps its tint.
    engine::Color colour = graphic->color();
    colour.a = alpha;
    graphic->SetColor(colour);
}

}  // namespace

void PlantButton::ShowCentred(const std::string& text, const engine::Color* colour) {
    engine::Text* centred = unlockLevelText.Get();
    Show(centred, true);
    if (centred != nullptr) centred->SetText(text);
    // A null colour leaves the text in the one it had, as the NotEnoughlevel look wants.
    if (colour != nullptr) Paint(centred, *colour);
    Show(coinIcon.Get(), false);
    Show(plantCostText.Get(), false);
    Show(plantTittleText.Get(), false);
}

void PlantButton::ShowPrice(double plantCost, const engine::Color& colour, float coinAlpha) {
    Show(unlockLevelText.Get(), false);
    Show(coinIcon.Get(), true);
    SetAlpha(coinIcon.Get(), coinAlpha);
    if (engine::Text* price = plantCostText.Get()) {
        price->gameObject().SetActive(true);
        price->SetText(StringExtension::ToCurrency(plantCost));
        price->SetColor(colour);
    }
    if (engine::Text* title = plantTittleText.Get()) {
        title->gameObject().SetActive(true);
        title->SetText("Plant");
        title->SetColor(colour);
    }
}

void PlantButton::SetBackground(const engine::Sprite* sprite) {
    if (engine::Image* background = thisImage.Get()) background->SetSprite(sprite);
}

void PlantButton::UpdateUI(PlantState state, double plantCost, int plantLevel) {
    switch (state) {
        case PlantState::CanPlant:
            // Only an exact 0 counts as free; a price of 0.5 already takes the coin layout.
            if (plantCost == 0) {
                ShowCentred("Plant", &canUnlockColor);
                SetBackground(plantWithCostZeroSprite);
            } else {
                ShowPrice(plantCost, canUnlockColor, 1.0f);
                SetBackground(plantWithCostNotEqualZeroSprite);
            }
            break;
        case PlantState::EnoughLevel:
            ShowPrice(plantCost, canNotUnlockColor, 0.5f);
            break;
        case PlantState::NotEnoughlevel:
            // For plantLevel 25 this reads "Plant at" with "Lv.25" on the line below.
            ShowCentred("Plant at \nLv." + std::to_string(plantLevel), nullptr);
            SetAlpha(coinIcon.Get(), 0.5f);
            break;
        case PlantState::CanPlantNew:
            ShowCentred("Plant New", &canUnlockColor);
            SetBackground(plantWithCostZeroSprite);
            break;
    }
}

void PlantButton::UpdateSpecialTreeUI(SpecialPlantState state, const std::string& description) {
    if (state == SpecialPlantState::CanUnlockSpecial) {
        ShowCentred("Plant", &canUnlockColor);
        if (engine::GameObject* info = informationButton.Get()) info->SetActive(false);
    } else if (state == SpecialPlantState::NotCollectedEnoughCard) {
        ShowCentred(description, &canNotUnlockColor);
        if (engine::GameObject* info = informationButton.Get()) info->SetActive(true);
    }
}

void PlantButton::PlaySoundButtonClick() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButton();
}

void PlantButton::OnInformationButtonClick() {
    Menu* menu = Menu::instance.Get();
    if (menu == nullptr) {
        engine::Log::Info("PlantButton: no menu; the special-tree information is not shown");
        return;
    }
    // The callback captures nothing, so it does not matter whether this button still exists when
    // the popup has loaded.
    menu->OpenPopup<SpecialInformationPopup>(SpecialInformationPopup::kPath,
                                             Callback<SpecialInformationPopup&>([](SpecialInformationPopup& popup) { popup.OnOpen(); }));
}
