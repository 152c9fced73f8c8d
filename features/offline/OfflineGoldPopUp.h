#pragma once
// OfflineGoldPopUp: the popup at "Popups/OfflineGoldPopup" that offers the away coins: collect them,
// or watch a rewarded video for three times as much.
//
// Rules:
// - OnOpen(earning): keeps the amount, pulses the video button, plays the popup sound and rolls the
//   amount up from 0 to `earning` in ten steps of timeTextAnim; coinText ends at ToCurrency(earning).
// - Collect (once: `received`): the amount flies into the coin counter and the absence is marked as
//   paid in the same save (OfflineEarning::Paid, CoinReward); then the closing animation.
// - OnWatchVideoX3Completed (not once received): CheckReloadVideo; when a video is ready, ShowVideo.
//   Its reward only sets isVideoCompleted; a failure logs "Watch video failed" and the popup stays
//   collectable. On the next frame: the video button stops pulsing, `received` is set,
//   "WATCH_VIDEO_FOR_X3_AWAY" is named, the txt_X3 sound plays and the text counts up in ten steps of
//   timeTextAnim to three times the amount; then three times the amount flies (big coins) with the
//   absence marked as paid, the closing animation runs and the collect sound plays.
// - Closing (AnimClose): after waitTimeBeforeFade every image and text of the popup, and its dim
//   panel, fade out over fadeTime with the popup sound; at waitTimeBeforeFade + fadeTime it closes.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "shell/Popup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class OfflineGoldPopUp : public Popup {
public:
    static constexpr const char* kPath = "Popups/OfflineGoldPopup";
    static constexpr int kCountUpSteps = 10;

    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::GameObject> x3Button;
    float fadeTime = 0.5f;
    float waitTimeBeforeFade = 1.0f;
    float timeTextAnim = 0.05f;

    double earning = 0;
    bool received = false;
    engine::TweenHandle x3ButtonAnim;
    bool isVideoCompleted = false;

    void OnOpen(double earningParam);
    void Collect();
    void OnWatchVideoX3Completed();
    void PlaySoundCollectOxy();
    void PlaySoundButtonTap();
    void PlayHidePopup();

    void Update() override;

private:
    void OnVideoReady();
    void OnVideoWatched(bool watched);
    void OnVideoFailed();
    void Pay(double amount, bool bigCoin);
    void AnimClose();
    void FadeEverything();
    static engine::Routine IERollUp(engine::Ref<OfflineGoldPopUp> self, double from, double to, bool thenPayTriple);

    engine::RoutineHandle roll_;
};
