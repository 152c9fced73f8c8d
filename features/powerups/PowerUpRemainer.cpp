/*
 * Switches one use button between ready and charging, with the power-up's Recharging() as the only
 * deciding state. Init subscribes to the recharge timer; its updates repaint the time left, and
 * its completion goes through UpdateUI to SetReady. Use runs the other way, starting the effect
 * and the recharge and then refreshing into SetCharging.
 */
#include "features/powerups/PowerUpRemainer.h"

#include <cstdio>

#include "ads/MyFirebase.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/powerups/AbstractPowerup.h"
#include "features/powerups/PowerUpItemView.h"
#include "features/powerups/PowerUpManager.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "shell/NotificationCenter.h"
#include "shell/Tab.h"

void PowerUpRemainer::Init(AbstractPowerup* bound) {
    powerUp = bound;
    if (powerUp == nullptr) {
        engine::Log::Info("PowerUp Null");
        return;
    }
    if (powerUp->timer) {
        // Each call adds a further subscription, so Init belongs once per button.
        powerUp->timer->OnUpdate += Callback<>(*this, &PowerUpRemainer::OnTimerUpdate);
        powerUp->timer->OnComplete += Callback<>(*this, &PowerUpRemainer::OnTimerComplete);
    }
    UpdateUI();
}

void PowerUpRemainer::UpdateUI() {
    if (powerUp != nullptr && powerUp->Recharging()) {
        SetCharging();
    } else {
        SetReady();
    }
}

void PowerUpRemainer::SetCharging() {
    if (engine::Button* button = thisButton.Get()) button->SetInteractable(false);
    if (engine::Text* text = remainingText.Get()) text->gameObject().SetActive(true);
    if (engine::Image* image = icon.Get()) image->SetSprite(remainingSprite);
    // Paints the time at once, so the text does not show an old value until the timer's next
    // update.
    OnTimerUpdate();
}

void PowerUpRemainer::OnTimerUpdate() {
    // The recharge test comes before timer is dereferenced, since a power-up may have none.
    if (powerUp == nullptr || !powerUp->Recharging()) return;
    if (engine::Text* text = remainingText.Get()) text->SetText(FormatTimeLeft(powerUp->timer->GetTimeLeft() / engine::kTicksPerSecond));
}

void PowerUpRemainer::OnTimerComplete() { UpdateUI(); }

void PowerUpRemainer::SetReady() {
    if (engine::Button* button = thisButton.Get()) button->SetInteractable(true);
    if (engine::Image* image = icon.Get()) image->SetSprite(readySprite);
    if (engine::Text* text = remainingText.Get()) text->gameObject().SetActive(false);
    const Tab* tab = Tab::instance.Get();
    // Without a Tab the panel counts as closed, so the badge is still checked.
    const bool panelOpen = tab != nullptr && tab->tabState == Tab::TabState::PowerUp;
    if (NotificationCenter::CanShowNotification() && !panelOpen) {
        if (const PowerUpManager* registry = PowerUpManager::Instance()) registry->CheckNotification();
    }
    EventDispacher<>::Dispatch(EventName::Booster_Remaining_Ready);
}

void PowerUpRemainer::Use() {
    if (powerUp == nullptr) return;
    powerUp->Activate(false);
    powerUp->StartWaiting();
    // Must follow StartWaiting: before it the recharge is not yet running, and the refresh would
    // draw the ready look and raise the ready event.
    UpdateUI();
    const std::string name = PowerUpItemView::AnalyticsName(*powerUp);
    if (!name.empty() && name != "BOOSTER_SCARECROW") {
        if (MyFirebase* analytics = MyFirebase::Instance.Get()) analytics->SendLogEvent(name);
    }
    EventDispacher<>::Dispatch(EventName::Booster_Remaining_Used);
}

// This and EnableClick override only the button; the next UpdateUI sets it from the recharge
// again.
void PowerUpRemainer::DisableClick() {
    if (engine::Button* button = thisButton.Get()) button->SetInteractable(false);
}

void PowerUpRemainer::EnableClick() {
    if (engine::Button* button = thisButton.Get()) button->SetInteractable(true);
}

// Negative input is shown as zero. 3725 gives "01:02:05", and 90000, which is 25 hours, wraps to
// "01:00:00".
std::string PowerUpRemainer::FormatTimeLeft(long long seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return text;
}
