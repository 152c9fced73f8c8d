/*
 * Runs a coin popup from opening to closing with two ways to pay: Collect pays the plain amount at
 * once, while a watched video pays three times as much after a count-up. The video path goes
 * through OnWatchVideoX3Completed, ShowX3Video, OnX3VideoResult and then Update, which starts
 * IECountUp. Both ways end in Pay and AnimClose, and `_received` lets only the first one through.
 * `_isAllowClickButton` guards just the video request.
 */
#include "board/BonusPopup.h"

#include <cmath>
#include <vector>

#include "ads/AdsGameManager.h"
#include "ads/MyFirebase.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "framework/FlyViewManager.h"
#include "framework/GameController.h"
#include "framework/SoundManager.h"
#include "framework/StringExtension.h"
#include "framework/TaskUtil.h"

using BaseCorvane::AdsGameManager;

namespace {

void PlaySound(void (SoundManager::*effect)()) {
    if (SoundManager* sounds = SoundManager::instance.Get()) (sounds->*effect)();
}

}  // namespace

// With earning 50, step 1 gives 50 + 100 / 10 * 1 = 60, step 3 gives 80 and step 10 gives 150. The
// division is done in double, so small amounts keep their fractions.
double BonusPopup::CountUpValue(double earning, int step) { return earning + 2 * earning / kCountUpSteps * step; }

void BonusPopup::OnOpen(double earning) {
    _received = false;
    videoReward = false;
    _isAllowClickButton = true;
    _earning = earning;
    if (engine::Text* text = earningText.Get()) text->SetText(StringExtension::ToCurrency(earning));
    if (engine::GameObject* button = videoButton.Get()) {
        // An endless tween does not finish by itself, so the old one is stopped before its handle
        // is overwritten; otherwise two pulses could run on the same button.
        videoButtonAnim.Kill();
        videoButtonAnim = engine::Tweens::Scale(button->transform(), kButtonPulseScale, kButtonPulseSeconds)
                              .SetLoops(-1, engine::LoopType::Yoyo);
    }
    PlayHidePopup();
    OnOpened();
}

void BonusPopup::Collect() {
    if (_received) return;
    _received = true;
    OnRewardTaken();
    Pay(_earning, false);
    AnimClose();
}

void BonusPopup::OnWatchVideoX3Completed() {
    if (_received || !_isAllowClickButton) return;
    // Cleared before the ad calls: if a callback comes back within the call itself, its release
    // must not be overwritten afterwards.
    _isAllowClickButton = false;
    AdsGameManager* ads = AdsGameManager::Instance.Get();
    if (ads == nullptr) {
        engine::Log::Error("BonusPopup: no ad manager, no video");
        ReleaseVideoRequest();
        return;
    }
    ads->CheckReloadVideo(Callback<>(*this, &BonusPopup::ShowX3Video), Callback<>(*this, &BonusPopup::ReleaseVideoRequest));
}

void BonusPopup::ShowX3Video() {
    AdsGameManager* ads = AdsGameManager::Instance.Get();
    if (ads == nullptr || !ads->IsVideoReady()) {
        ReleaseVideoRequest();
        return;
    }
    ads->ShowVideo(Callback<bool>(*this, &BonusPopup::OnX3VideoResult), Callback<>(*this, &BonusPopup::OnX3VideoFailed));
}

void BonusPopup::OnX3VideoResult(bool watched) {
    if (watched) {
        // Only the flag is set and the request stays closed, so no second video can be asked for
        // before Update handles this one.
        _isVideoCompleted = true;
    } else {
        ReleaseVideoRequest();
    }
}

void BonusPopup::OnX3VideoFailed() {
    engine::Log::Info("Watch video failed");
    ReleaseVideoRequest();
}

void BonusPopup::Update() {
    if (!_isVideoCompleted) return;
    _isVideoCompleted = false;
    if (_received) return;  // collected meanwhile: the reward was already taken
    videoReward = true;
    // Set before the count-up starts, so Collect is ignored while the number is still rising.
    _received = true;
    videoButtonAnim.Kill();
    OnRewardTaken();
    PlaySound(&SoundManager::PlayTxtX3);
    if (MyFirebase* analytics = MyFirebase::Instance.Get()) analytics->SendLogEvent(VideoEventName());
    StartRoutine(IECountUp(engine::Ref<BonusPopup>(*this)));
}

// The reference is a by-value parameter of a static coroutine, so it lives in the coroutine frame
// across the waits. With the default timeTextAnim the ten steps take about 0.5 s before the
// payment.
engine::Routine BonusPopup::IECountUp(engine::Ref<BonusPopup> self) {
    for (int step = 1; step <= kCountUpSteps; ++step) {
        if (engine::Text* text = self->earningText.Get()) text->SetText(StringExtension::ToCurrency(CountUpValue(self->_earning, step)));
        co_await engine::WaitForSeconds(self->timeTextAnim);
    }
    self->Pay(self->_earning * 3, true);
    self->AnimClose();
    self->PlaySoundCollectOxy();
}

void BonusPopup::Pay(double amount, bool bigCoin) {
    FlyViewManager* fly = FlyViewManager::instance.Get();
    engine::Transform* target = coinFlyTarget.Get();
    engine::Text* counter = coinFlyText.Get();
    if (fly == nullptr || target == nullptr || counter == nullptr) {
        engine::Log::Warning("BonusPopup: no coin-fly effect or coin counter; the reward goes straight to the wallet");
        if (GameController* wallet = GameController::instance.Get()) wallet->AddCoin(amount);
        return;
    }
    fly->StoreSth(*counter);
    fly->SetTargetTran(*target);
    fly->FlyObjParent(fly->transform());
    fly->Collect(amount, transform().position(), bigCoin, {});
}

void BonusPopup::AnimClose() {
    TaskUtil::Schedule(*this, Callback<>(*this, &BonusPopup::FadeOutContents), waitTimeBeforeFade);
}

void BonusPopup::FadeOutContents() {
    for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>()) {
        engine::UiTweens::Fade(*graphic, 0.0f, fadeTime);
    }
    FadePanel(fadeTime);
    PlayHidePopup();
    OnFading();
    // Waits as long as the fades last, so the popup closes when they end; with the defaults that
    // is 0.6 + 0.5 = 1.1 s after AnimClose.
    TaskUtil::Schedule(*this, Callback<>(*this, &Popup::Close), fadeTime);
}

void BonusPopup::PlaySoundCollectOxy() { PlaySound(&SoundManager::PlayCollectOxy); }
void BonusPopup::PlaySoundButtonTap() { PlaySound(&SoundManager::PlaySoundButton); }
void BonusPopup::PlayHidePopup() { PlaySound(&SoundManager::PlayShowHidePopup); }
