#pragma once
// SpecialInformationPopup ("Popups/SpecialInformationPopup"): what a special tree is and where its
// cards come from, opened by the information button of a special-tab row whose cards are missing
// (PlantButton::OnInformationButtonClick). Its button leads to the spin wheel.
//
// - OnOpen (once the popup has loaded): the popup show-and-hide sound.
// - OnSpinNowButtonClick: opens the spin panel (Tab::OpenTab with Spin), then closes the popup.
// - OnCloseButtonClick: the show-and-hide sound, then closes the popup.
// - PlaySoundButtonClick: the button sound.

#include "shell/Popup.h"

class SpecialInformationPopup : public Popup {
public:
    static constexpr const char* kPath = "Popups/SpecialInformationPopup";

    void OnOpen();
    void OnSpinNowButtonClick();
    void OnCloseButtonClick();
    void PlaySoundButtonClick();
};
