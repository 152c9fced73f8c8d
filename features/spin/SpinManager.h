#pragma once
// SpinManager: the spin wheel of the game scene's spin panel. It publishes itself in `instance` when
// created. A free spin is there whenever the reload countdown ("SpinData" + "timer") does not run;
// meanwhile a rewarded video buys a spin, and the countdown stands still while the video plays.
//
// Rules:
// - Start: the wheel's segments come from SpinData; timeToSpin becomes the spin sound's length; the
//   countdown is restored from the store: running -> RemainingWithVideo, else ReadyToSpin.
// - The result is chosen before the wheel turns (SpinAngle):
//   1. with the "FakeSpecialTree" setting on, a draw in [0, 100) below the tuning's
//      PercentSpecialTreeFake takes the lowest-weight card segment while the catalogue can still
//      give a card ("FirstSpin" untouched);
//   2. otherwise, of the segments sorted by ascending weight (stable; card segments dropped while no
//      card can be given), "FirstSpin" takes the first card segment (and is cleared), else the
//      weighted pick (WeightedPick) decides. A first spin without a card segment to take falls back
//      to the weighted pick; a card segment for which the catalogue finds no tree is picked again
//      without card segments.
//   Target = index in the asset's list * (360 div n) + circleSpin * 360 degrees (8 segments: 45 each;
//   7: 51). A wheel without segments refuses to spin ("Can't Spin").
// - The wheel turns for timeToSpin seconds from its current angle (folded into [0, 360)) to the
//   target along animationCurve, then rests exactly on it; 0.5 s of game time later the tab panel may
//   close again and the completion runs. `spinning` covers the turn, `waitingToShowRewardPopup` the
//   turn and the result (cleared by an extra spin or the reward popup's claim).
// - Free spin (Spin): only in ReadyToSpin, not turning, with the tap gate open. Its completion: an
//   extra spin (AddenSpin) makes the free spin available again at once ("ShowAdsClaimKey"
//   unchanged); any other result sets "ShowAdsClaimKey", opens the reward popup (spin free) and
//   starts the countdown for the tuning's TimeToSpinReload seconds -> RemainingWithVideo.
//   "VideoCountKey" = 1 either way. Without a reward popup in the scene the result is logged and
//   dropped, and waitingToShowRewardPopup is cleared (nothing would ever clear it).
// - Video spin (SpinFromVideo): ignored while turning. The video comes through the collaborators'
//   hooks, else AdsGameManager; with neither nothing happens. When a video is ready the countdown's
//   whole time left is kept and the countdown cancelled; the video's reward turns the wheel on the
//   next frame, its failure resumes the countdown (so does a video spin that cannot turn). The video
//   spin's completion resumes the countdown with the seconds kept and clears "ShowAdsClaimKey"; an
//   extra spin then cancels it -> ReadyToSpin, any other result opens the popup (spin not free) and
//   sets "VideoCountKey" = 0. A countdown resumed with no whole second left makes the free spin
//   available at once instead of waiting for good.
// - ReceiveSpinValue(x2) grants the non-coin part of the result: a card to the tree drawn when the
//   segment was chosen, or the power-up's effect (ActivateXn(2) when doubled, else Activate(false))
//   and its recharge (StartWaiting).
// - RandomTittleAnim plays title animation 1, 2 or 3, drawn uniformly (the tab bar calls it when the
//   panel slides in); ResetWheel zeroes the wheel unless it turns.
// - Refresh (UpdateUI), unless turning: RemainingWithVideo shows only the video button,
//   ReadyToSpin only the spin button (and the spin tab's badge once badges may be shown and the panel
//   is not open); while turning only the spinning button, not interactable.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/spin/SpinData.h"
#include "framework/Timer.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

class SpinTittleAnim;

class SpinManager : public engine::Component {
public:
    enum class SpinState { Spinning = 0, RemainingWithVideo = 1, ReadyToSpin = 2 };

    static inline engine::Ref<SpinManager> instance;
    static constexpr const char* Key = "SpinData";
    static constexpr const char* FirstSpinKey = "FirstSpin";
    static constexpr const char* VideoCountKey = "VideoCountKey";
    static constexpr const char* ShowAdsClaimKey = "ShowAdsClaimKey";
    static constexpr float kResultDelay = 0.5f;

    // Set on the scene object.
    engine::Ref<engine::Button> watchVideoButton;
    engine::Ref<engine::Button> spinButton;
    engine::Ref<engine::Button> remainingButton;
    engine::Ref<engine::Button> spinningButton;
    engine::Ref<engine::Text> spinRemainingText;
    engine::Ref<engine::Text> spinRemainingVideoText;
    engine::Ref<engine::Transform> spinItemContainer;
    // The wheel's progress over normalised time, 0 at 0 to 1 at 1 (an ease-out unless the scene sets one).
    std::function<float(float)> animationCurve = [](float t) { return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t); };
    engine::Ref<SpinTittleAnim> tittleSkeleton;  // the title and its three animations
    int circleSpin = 3;
    float timeToSpin = 3.0f;

    // State.
    SpinData* spinData = nullptr;
    SpinItem* currentSpinItem = nullptr;
    std::shared_ptr<Timer> timer;
    double spinRemainingtime = 0;
    bool spinning = false;
    bool waitingToShowRewardPopup = false;
    bool spinCompletedFromVideo = false;
    bool watchVideoFailed = false;
    SpinState spinState = SpinState::ReadyToSpin;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Spin();
    void SpinFromVideo();
    bool Spinning() const { return spinning; }
    bool WaitingToShowRewardPopup() const { return waitingToShowRewardPopup; }
    void SetWaitingToShowRewardPopup(bool value) { waitingToShowRewardPopup = value; }
    void ReceiveSpinValue(bool x2Reward);
    void ResetWheel();
    // Plays one of the three title animations, drawn uniformly, looping.
    void RandomTittleAnim();
    bool ShowAdsWhenReceivedReward() const;
    bool CanSpinFromVideo() const;
    void UpdateUI();

    // Chooses the result and gives the wheel's target angle; none when the wheel cannot spin.
    std::optional<float> SpinAngle();
    // The wheel's angle as last set (degrees, not folded).
    float WheelAngle() const { return wheelAngle_; }
    static int RandomItem(const std::vector<int>& weights);

private:
    enum class Completion { Free, Video };

    void OnVideoReady();
    void OnVideoWatched(bool rewarded);
    void OnVideoFailed();
    void MakeCountdown(bool forceInit);
    void ResumeCountdown();
    void OnCountdownUpdate();
    void OnCountdownComplete();
    SpinItem* ChooseSegment();
    SpinItem* PickWeighted(const std::vector<SpinItem*>& sorted) const;
    bool SetRewardData(SpinItem& item);
    void StartTurn(float target, Completion completion);
    void SetWheel(float degrees);
    static engine::Routine SpinTheWheel(engine::Ref<SpinManager> self, float duration, float target, Completion completion);
    void OnSpinCompleted();
    void OnSpinCompletedFromVideo();
    void ExtraSpin();
    void ShowButtons(bool video, bool spin, bool turning);

    float wheelAngle_ = 0;
};
