#pragma once
// PowerUpVideo: the refill button of the power-up panel: a rewarded video ends every recharge at once.
//
// Rules:
// - It pulses exactly while every timed power-up recharges, as "Booster_Remaining_Ready" and
//   "Booster_Remaining_Used" report it (checked once at its start): three out-and-back pulses to
//   1.05 in 0.2 s each way, then 2 s of rest, without end. Otherwise a running pulse stops where it
//   stands.
// - A tap asks the ad manager for a video; the reward only sets isVideoCompleted, and the next frame
//   ends the recharges (PowerUpManager::ResetWatchingTimer) and names the analytics event. A video
//   that is not ready, fails or is skipped changes nothing.

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

class PowerUpVideo : public engine::Component {
public:
    engine::SequenceHandle tween;
    bool isVideoCompleted = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnWatchVideoClick();
    void OnBoosterRemainingChanged();

private:
    void OnVideoReady();
    void OnVideoWatched(bool rewarded);
    void OnVideoFailed() {}
};
