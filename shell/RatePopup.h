#pragma once
// RatePopup: the "rate this game" prompt ("Popups/RatePopup"). Nothing in the game opens it (the
// rate decision point, RateController, opens nothing); it is kept ready for when one does.
//
// - OnRateButtonClick clears the rate flag (RateController::ClearRateShow), opens the store page
//   and closes the popup.
// - PlaySoundButtonClick plays the button effect.

#include "shell/Popup.h"

class RatePopup : public Popup {
public:
    static constexpr const char* kPath = "Popups/RatePopup";

    void OnRateButtonClick();
    void PlaySoundButtonClick();
};
