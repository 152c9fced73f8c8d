/*
 * Switches backdrop art and music to the current theme. Start subscribes to theme changes and then
 * calls the handler once itself, so the first display and later changes take the same path.
 */
#include "shell/BackgroundController.h"

#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"
#include "framework/SoundManager.h"
#include "shell/ThemeController.h"

void BackgroundController::Start() {
    EventDispacher<int>::AddListener(EventName::Theme_Changed, Callback<int>(*this, &BackgroundController::OnChangedTheme));
    OnChangedTheme(GameSetting::CurrentTheme());
}

void BackgroundController::OnDestroy() {
    // Must name the same object and method as the callback added in Start.
    EventDispacher<int>::RemoveListener(EventName::Theme_Changed, Callback<int>(*this, &BackgroundController::OnChangedTheme));
}

void BackgroundController::OnChangedTheme(const int& theme) {
    // Other values leave before anything is touched, so from here on "not night" means day.
    if (theme != ThemeController::kDay && theme != ThemeController::kNight) return;
    const bool night = theme == ThemeController::kNight;
    if (engine::GameObject* day = dayObject.Get()) day->SetActive(!night);
    if (engine::GameObject* dark = nightObject.Get()) dark->SetActive(night);
    SoundManager* sound = SoundManager::instance.Get();
    if (sound == nullptr) return;
    if (night) {
        sound->PlayBackgroundSoundNight();
    } else {
        sound->PlayBackgroundSoundDay();
    }
}
