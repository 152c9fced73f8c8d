/*
 * Handles the buttons of the terms prompt: accepting stores the answer and closes, while the two
 * links leave the popup open.
 */
#include "shell/PolicyPopup.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "framework/GameConfigManager.h"
#include "framework/GameSetting.h"
#include "framework/SoundManager.h"

void PolicyPopup::OnAcceptButtonClick() {
    GameSetting::SetTermOfServiceShow(false);
    // Follows the flag write, so that the saved preferences include the new answer.
    world().preferences().Save();
    Close();
}

void PolicyPopup::OnTermsOfServiceButtonClick() {
    engine::Application::OpenURL(GameConfigManager::Config().termOfServiceUrl);
}

void PolicyPopup::OnPolicyButtonClick() { engine::Application::OpenURL(GameConfigManager::Config().privacyPolicyUrl); }

void PolicyPopup::PlaySoundButtonClick() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButton();
}
