#pragma once
// ExitPopup: asks whether to leave the game ("Popups/ExitPopup").
//
// - OnOpen and OnClose play the popup show/hide sound; OnClose then closes the popup.
//   PlaySoundButtonClick plays the button sound.
// - OnNoButtonClick (No, and every other closing button of the template): the back key's exit flow
//   is over (CheckQuitGame's isShowPopup cleared), then OnClose.
// - OnYesButtonClick: logs the popup's name and " OnYesButtonClick", opens the HUD buttons
//   (Bootstrap::CheckBugTutorial), schedules the bug and the booster/away reminders, then saves
//   behind the saving overlay and quits (Bootstrap::SaveGameFromExitPopup). The desktop game counts
//   as a device: Yes really saves and quits.

#include "shell/Popup.h"

class ExitPopup : public Popup {
public:
    void OnOpen();
    void OnClose();
    void OnNoButtonClick();
    void OnYesButtonClick();
    void PlaySoundButtonClick();
};
