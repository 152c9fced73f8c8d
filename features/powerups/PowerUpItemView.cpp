/*
 * Draws one upgrade row and carries out its purchases. Init, OnEnable and the coin event all end
 * in UpdateUI, which reads the power-up and the wallet afresh, so the row keeps no copy of level,
 * price or balance. UpdateUI hands the last decision to ShowAffordable, while a click goes through
 * the same CanUpgrade question before Upgrade and the two analytics events. Each widget is looked
 * up on its own, so a row that lacks one still fills in the others.
 */
#include "features/powerups/PowerUpItemView.h"

#include <typeinfo>

#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "board/Upgrader.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/powerups/AbstractPowerup.h"
#include "features/powerups/AntiBugPowerUp.h"
#include "features/powerups/BeLikeBeePowerUp.h"
#include "features/powerups/MiracleRainPowerUp.h"
#include "features/powerups/ScareCrowPowerUp.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameController.h"
#include "framework/SoundManager.h"
#include "framework/StringExtension.h"

namespace {

// Without a wallet the balance counts as 0, so the row can still be drawn.
double Balance() {
    const GameController* wallet = GameController::instance.Get();
    return wallet == nullptr ? 0 : wallet->GetCoin();
}

// Fills only the first occurrence of the slot and returns a pattern without it unchanged. For
// example "a_{0}_{1}" with slot "{0}" and value "X" gives "a_X_{1}", which leaves "{1}" for a
// second call.
std::string ReplaceSlot(std::string_view pattern, std::string_view slot, const std::string& value) {
    std::string text(pattern);
    const size_t at = text.find(slot);
    if (at != std::string::npos) text.replace(at, slot.size(), value);
    return text;
}

void SendEvent(const std::string& name) {
    if (MyFirebase* analytics = MyFirebase::Instance.Get()) analytics->SendLogEvent(name);
}

}  // namespace

void PowerUpItemView::Start() {
    EventDispacher<double>::AddListener(EventName::On_Coin_Changed, Callback<double>(*this, &PowerUpItemView::OnCoinChanged));
}

void PowerUpItemView::OnDestroy() {
    // The listener is found by an equal callback, so the object and method here must stay the same
    // as in Start.
    EventDispacher<double>::RemoveListener(EventName::On_Coin_Changed,
                                           Callback<double>(*this, &PowerUpItemView::OnCoinChanged));
}

void PowerUpItemView::OnEnable() { UpdateUI(); }

void PowerUpItemView::OnCoinChanged(const double&) { UpdateUI(); }

// OnEnable may run before this; UpdateUI then returns early because there is no power-up yet, and
// the call here does the first drawing.
void PowerUpItemView::Init(AbstractPowerup* shown) {
    powerUp = shown;
    UpdateUI();
}

void PowerUpItemView::UpdateUI() {
    if (powerUp == nullptr) return;
    if (engine::Image* image = icon.Get()) image->SetSprite(engine::Sprites::Find(powerUp->icon));
    if (engine::Text* text = nameText.Get()) text->SetText(powerUp->name);
    if (engine::Text* text = levelText.Get()) {
        text->SetText("<color=#FFCA7E>Lv.</color><color=#FDFFD7>" + std::to_string(powerUp->CurrentLevel()) + "</color>");
    }
    if (engine::Text* text = descriptionText.Get()) text->SetText(powerUp->Description());
    if (engine::Text* text = upgradeText.Get()) {
        text->SetText(StringExtension::ToCurrency(powerUp->upgrader ? powerUp->upgrader->GetCost() : 0));
    }
    ShowAffordable(powerUp->CanUpgrade(Balance(), 1));
}

void PowerUpItemView::ShowAffordable(bool affordable) {
    if (engine::Button* button = upgradeButton.Get()) button->SetInteractable(affordable);
    if (engine::Image* image = upgradeButtonImage.Get()) image->SetSprite(affordable ? canUpgradeImage : canNotUpgradeImage);
    const engine::Color tint = affordable ? canUpgradeColor : canNotUpgradeColor;
    if (engine::Text* text = upgradeText.Get()) text->SetColor(tint);
    if (engine::Text* text = upgradeTittleText.Get()) text->SetColor(tint);
    // The coin keeps its own colour and changes only in alpha, whereas the two texts take the
    // whole tint.
    if (engine::Image* coin = upgradeIcon.Get()) coin->SetColor(coin->color().WithAlpha(affordable ? 1.0f : 0.5f));
}

void PowerUpItemView::OnUpgradeButtonClick() {
    // Asks again instead of relying on the button's look, which dates from the last refresh.
    if (powerUp == nullptr || !powerUp->CanUpgrade(Balance(), 1)) return;
    powerUp->Upgrade();
    const std::string name = AnalyticsName(*powerUp);
    SendEvent(ReplaceSlot(FirebaseEventName::UPDATE_BOOSTER_KEY, "{0}", name));
    // The level is read after Upgrade, so a step from 4 to 5 puts 5 into "{1}".
    SendEvent(ReplaceSlot(ReplaceSlot(FirebaseEventName::UPDATE_BOOSTERS_KEY, "{0}", name), "{1}",
                          std::to_string(powerUp->CurrentLevel())));
}

void PowerUpItemView::PlaySoundUpgradeButtonClick() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButtonUpgrade();
}

void PowerUpItemView::SetColor(engine::Color color) {
    if (engine::Image* image = gameObject().GetComponent<engine::Image>()) image->SetColor(color);
}

// typeid on the reference yields the object's real class and matches it exactly, so a class
// derived from one of these four would get the empty name.
std::string PowerUpItemView::AnalyticsName(const AbstractPowerup& shown) {
    const std::type_info& kind = typeid(shown);
    if (kind == typeid(MiracleRainPowerUp)) return std::string(FirebaseEventName::BOOSTER_RAIN_KEY);
    if (kind == typeid(BeLikeBeePowerUp)) return std::string(FirebaseEventName::BOOSTER_BE_LIKE_BEE_KEY);
    if (kind == typeid(AntiBugPowerUp)) return std::string(FirebaseEventName::BOOSTER_ANTI_KEY);
    // PowerUpRemainer::Use compares against this same text to leave the scarecrow out of its
    // event, so the two literals must change together.
    if (kind == typeid(ScareCrowPowerUp)) return "BOOSTER_SCARECROW";
    return {};
}
