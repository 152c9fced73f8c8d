#pragma once
// PolicyPopup: asks the player to accept the terms of service and the privacy policy
// ("Popups/PolicyPopup"). Nothing in the game opens it (CheckShowPolicyPopup only reads the flag).
//
// - OnAcceptButtonClick sets GameSetting::TermOfServiceShow false, flushes the preferences store
//   (the answer is durable at once) and closes the popup.
// - OnTermsOfServiceButtonClick and OnPolicyButtonClick open the tuning's TermOfServiceUrl and
//   PrivacyPolicyUrl through the engine's safe URL opener; the popup stays open.
// - PlaySoundButtonClick plays the button effect.

#include "shell/Popup.h"

class PolicyPopup : public Popup {
public:
    static constexpr const char* kPath = "Popups/PolicyPopup";

    void OnAcceptButtonClick();
    void OnTermsOfServiceButtonClick();
    void OnPolicyButtonClick();
    void PlaySoundButtonClick();
};
