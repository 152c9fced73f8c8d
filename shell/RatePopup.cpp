/*
 * Turns a tap on rate into three steps: clear the flag, open the store, close.
 */
#include "shell/RatePopup.h"

#include "framework/SoundManager.h"
#include "shell/RateController.h"

void RatePopup::OnRateButtonClick() {
    RateController::ClearRateShow();
    RateController::OpenStorePage();
    Close();
}

void RatePopup::PlaySoundButtonClick() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButton();
}
