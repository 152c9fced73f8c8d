#pragma once
// BonusPopup: what the two coin-bonus popups share (the tree-grown popup and the level-up bonus
// popup): an amount, a collect button that pays it with the coin-fly effect, and a video button that
// pays three times the amount after a rewarded video, counting the shown number up first.
//
// Rules:
// - OnOpen(earning): clears the reward flags, allows a video request, stores the amount and shows
//   ToCurrency(earning), pulses the video button (scale 1.05 in 0.25 s, yoyo, endless) and plays the
//   popup sound; then the subclass adds its part (OnOpened).
// - The reward is one-shot: Collect and the video result are ignored once `_received` is set.
// - Collect: pays the amount with small coins from the popup's position into the HUD's coin counter
//   (coinFlyTarget / coinFlyText, set by the opener) and starts the closing sequence. It is not
//   blocked by a pending video request (an unanswered request would lock the popup).
// - OnWatchVideoX3Completed: one request at a time. CheckReloadVideo, then (when a video is ready)
//   ShowVideo; no video, a failed check, a failed or skipped video release the request and pay
//   nothing ("Watch video failed" is logged for a failed video). The callbacks are built from this
//   popup, so a popup closed while its video plays receives nothing.
// - A watched video sets a flag; the next Update takes the reward: `_received` set, the button stops
//   pulsing, the count-up sound plays, the analytics event is named, and the number counts up in 10
//   steps, step k showing ToCurrency(earning + 2 * earning / 10 * k), waiting timeTextAnim after each
//   step; then three times the amount flies with big coins, the closing sequence starts and the
//   collect sound plays. A result that arrives after Collect is ignored.
// - Closing sequence: waitTimeBeforeFade seconds later every image and text of the popup fades out in
//   fadeTime, the popup's dim panel fades in the same time and the popup sound plays (OnFading is
//   the subclass's moment); fadeTime later the popup closes. Both delays are hosted by the popup.
// - Without a fly effect or a coin counter the amount goes straight into the wallet (logged), so a
//   reward is never lost to a missing HUD piece.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "shell/Popup.h"

class BonusPopup : public Popup {
public:
    static constexpr int kCountUpSteps = 10;
    static constexpr float kButtonPulseScale = 1.05f;
    static constexpr float kButtonPulseSeconds = 0.25f;

    engine::Ref<engine::Text> earningText;
    engine::Ref<engine::GameObject> videoButton;
    float fadeTime = 0.5f;
    float waitTimeBeforeFade = 0.6f;
    float timeTextAnim = 0.05f;
    double _earning = 0;
    bool _received = false;
    bool _isAllowClickButton = true;
    bool videoReward = false;
    engine::TweenHandle videoButtonAnim;
    bool _isVideoCompleted = false;

    // The HUD's coin counter the reward coins fly to; set by the opener.
    engine::Ref<engine::Transform> coinFlyTarget;
    engine::Ref<engine::Text> coinFlyText;

    void OnOpen(double earning);
    void Collect();
    void OnWatchVideoX3Completed();
    void PlaySoundCollectOxy();
    void PlaySoundButtonTap();
    void PlayHidePopup();

    // What step k of the count-up shows (k = 1 .. 10; step 10 shows three times the amount).
    static double CountUpValue(double earning, int step);

    void Update() override;

protected:
    virtual void OnOpened() {}
    // The reward has just been taken (collect or video).
    virtual void OnRewardTaken() {}
    virtual std::string VideoEventName() const = 0;
    // The moment the contents and the panel start fading out.
    virtual void OnFading() {}

    void AnimClose();
    // Pays `amount` from the popup's position with the coin-fly effect.
    void Pay(double amount, bool bigCoin);

private:
    void ShowX3Video();
    void OnX3VideoResult(bool watched);
    void OnX3VideoFailed();
    void ReleaseVideoRequest() { _isAllowClickButton = true; }
    void FadeOutContents();
    static engine::Routine IECountUp(engine::Ref<BonusPopup> self);
};
