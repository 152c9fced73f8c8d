/*
 * Pulses the refill button while the registry reports every timed power-up recharging, and turns a
 * watched video into a reset of the recharges. Two booster events drive the pulse. A tap passes
 * through the ad manager's ready callback to ShowVideo, whose result sets a flag that Update picks
 * up on a later pass.
 */
#include "features/powerups/PowerUpVideo.h"

#include "ads/AdsGameManager.h"
#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "features/powerups/PowerUpManager.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"

void PowerUpVideo::Start() {
    EventDispacher<>::AddListener(EventName::Booster_Remaining_Ready, Callback<>(*this, &PowerUpVideo::OnBoosterRemainingChanged));
    EventDispacher<>::AddListener(EventName::Booster_Remaining_Used, Callback<>(*this, &PowerUpVideo::OnBoosterRemainingChanged));
    // Called once directly, because events raised before the listeners were added would be missed.
    OnBoosterRemainingChanged();
}

void PowerUpVideo::OnDestroy() {
    // Removal uses a callback rebuilt from the same object and method, so these pairs must mirror
    // those in Start.
    EventDispacher<>::RemoveListener(EventName::Booster_Remaining_Ready, Callback<>(*this, &PowerUpVideo::OnBoosterRemainingChanged));
    EventDispacher<>::RemoveListener(EventName::Booster_Remaining_Used, Callback<>(*this, &PowerUpVideo::OnBoosterRemainingChanged));
}

void PowerUpVideo::OnBoosterRemainingChanged() {
    const PowerUpManager* registry = PowerUpManager::Instance();
    if (registry != nullptr && registry->AllPowerupRemaining()) {
        if (tween.IsActive()) return;  // already pulsing
        engine::Transform& self = transform();
        tween = engine::Tweens::Sequence(self)
                    .Append(engine::Tweens::Scale(self, 1.05f, 0.2f).SetLoops(6, engine::LoopType::Yoyo))
                    .AppendInterval(2.0f);
        tween.SetLoops(-1);
        return;
    }
    if (tween.IsActive()) tween.Kill();
}

void PowerUpVideo::OnWatchVideoClick() {
    if (BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get()) {
        ads->CheckReloadVideo(Callback<>(*this, &PowerUpVideo::OnVideoReady), {});
    }
}

void PowerUpVideo::OnVideoReady() {
    BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get();
    // Readiness is tested again here, so a callback without a playable video ends quietly.
    if (ads == nullptr || !ads->IsVideoReady()) return;
    ads->ShowVideo(Callback<bool>(*this, &PowerUpVideo::OnVideoWatched), Callback<>(*this, &PowerUpVideo::OnVideoFailed));
}

void PowerUpVideo::OnVideoWatched(bool rewarded) {
    // A false result leaves the flag alone, so it cannot cancel a reward still waiting for Update.
    if (rewarded) isVideoCompleted = true;
}

void PowerUpVideo::Update() {
    if (!isVideoCompleted) return;
    isVideoCompleted = false;
    if (const PowerUpManager* registry = PowerUpManager::Instance()) registry->ResetWatchingTimer();
    if (MyFirebase* analytics = MyFirebase::Instance.Get()) {
        analytics->SendLogEvent(std::string(FirebaseEventName::WATCH_VIDEO_RELOAD_BOOSTER_KEY));
    }
}
