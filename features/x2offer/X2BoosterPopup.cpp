/*
 * Lets the player trade a watched video for the power-up drawn by X2BoosterManager. Yes leads
 * through OnVideoReady to the video, whose result only raises a flag; Update picks that flag up,
 * grants through the manager, logs the event and closes the popup.
 */
#include "features/x2offer/X2BoosterPopup.h"

#include "ads/AdsGameManager.h"
#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "engine/log/Log.h"
#include "features/x2offer/X2BoosterManager.h"
#include "framework/SoundManager.h"

void X2BoosterPopup::OnOpen() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayShowHidePopup();
}

void X2BoosterPopup::OnYesButtonClick() {
    if (received_) return;
    if (BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get()) {
        ads->CheckReloadVideo(Callback<>(*this, &X2BoosterPopup::OnVideoReady), {});
    } else {
        engine::Log::Error("X2BoosterPopup: no ad manager; no video to watch");
    }
}

void X2BoosterPopup::OnVideoReady() {
    BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get();
    // Checked again because this runs as a callback: the ad manager is looked up afresh and the
    // video must still be ready.
    if (ads == nullptr || !ads->IsVideoReady()) return;
    ads->ShowVideo(Callback<bool>(*this, &X2BoosterPopup::OnVideoWatched), Callback<>(*this, &X2BoosterPopup::OnVideoFailed));
}

void X2BoosterPopup::OnVideoWatched(bool rewarded) {
    // A false result leaves the flag alone, so it can't undo a reward already reported.
    if (rewarded) watchVideoCompleted = true;
}

void X2BoosterPopup::Update() {
    if (!watchVideoCompleted) return;
    watchVideoCompleted = false;
    if (received_) return;
    // Set before the grant and never cleared, so a further reward or a further Yes on this popup
    // has no effect.
    received_ = true;
    if (X2BoosterManager* offer = X2BoosterManager::instance.Get()) {
        offer->ReceivedReward();
    } else {
        engine::Log::Error("X2BoosterPopup: the offer is gone; nothing to grant");
    }
    if (MyFirebase* analytics = MyFirebase::Instance.Get()) analytics->SendLogEvent(std::string(FirebaseEventName::WATCH_VIDEO_X2_BOOSTER));
    Close();
}

void X2BoosterPopup::OnNoButtonClick() { Close(); }

void X2BoosterPopup::PlaySoundButtonTap() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButton();
}
