/*
 * Handles a popup's buttons; opening and plain closing share one sound helper, while the spin
 * button switches tab first.
 */
#include "board/SpecialInformationPopup.h"

#include "framework/SoundManager.h"
#include "shell/Tab.h"

namespace {
void PlayShowHide() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayShowHidePopup();
}
}  // namespace

void SpecialInformationPopup::OnOpen() { PlayShowHide(); }

// Closes without the show-and-hide sound, and still closes when no Tab instance exists.
void SpecialInformationPopup::OnSpinNowButtonClick() {
    if (Tab* tab = Tab::instance.Get()) tab->OpenTab(Tab::TabState::Spin);
    Close();
}

void SpecialInformationPopup::OnCloseButtonClick() {
    PlayShowHide();
    Close();
}

void SpecialInformationPopup::PlaySoundButtonClick() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButton();
}
