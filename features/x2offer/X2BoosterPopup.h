#pragma once
// X2BoosterPopup: the popup at "Popups/X2BoosterPopup" that offers the x2 booster for a rewarded
// video. Its texts and pictures come from its template.
//
// Rules:
// - OnOpen plays the show/hide popup sound.
// - Yes: once a video is ready (AdsGameManager::CheckReloadVideo, which shows its loading overlay
//   meanwhile) the video plays; its reward only sets watchVideoCompleted. A failed or skipped video
//   grants nothing and the popup stays open to be answered again.
// - The frame after watchVideoCompleted is set: it is cleared, X2BoosterManager::ReceivedReward
//   grants the doubled power-up (once: the popup then closes), "WATCH_VIDEO_X2_BOOSTER" is named.
// - No: closes the popup; nothing is granted.

#include "shell/Popup.h"

class X2BoosterPopup : public Popup {
public:
    bool watchVideoCompleted = false;

    void Update() override;

    void OnOpen();
    void OnYesButtonClick();
    void OnNoButtonClick();
    void PlaySoundButtonTap();

private:
    void OnVideoReady();
    void OnVideoWatched(bool rewarded);
    void OnVideoFailed() {}

    bool received_ = false;
};
