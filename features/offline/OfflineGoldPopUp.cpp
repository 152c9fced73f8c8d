/*
 * Rolls the away coins up in the popup, then pays them once, either single through Collect or
 * tripled through a rewarded video. Both paths meet at `received`: whichever sets it first wins,
 * and the other returns without paying. The video path runs from OnWatchVideoX3Completed through
 * OnVideoReady to OnVideoWatched, which only raises a flag that Update turns into the second
 * roll-up. Both then go through Pay and AnimClose, Collect at once and the video path when its
 * roll-up ends.
 */
#include "features/offline/OfflineGoldPopUp.h"

#include <string>

#include "ads/AdsGameManager.h"
#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/offline/CoinReward.h"
#include "features/offline/OfflineEarning.h"
#include "framework/SoundManager.h"
#include "framework/StringExtension.h"
#include "framework/TaskUtil.h"

namespace {

SoundManager* Sound() { return SoundManager::instance.Get(); }

}  // namespace

void OfflineGoldPopUp::OnOpen(double earningParam) {
    received = false;
    earning = earningParam;
    if (engine::GameObject* video = x3Button.Get()) {
        // Loops without end, so the scaling runs until Update kills the tweens of this transform.
        x3ButtonAnim = engine::Tweens::Scale(video->transform(), 1.05f, 0.25f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    PlayHidePopup();
    if (engine::Text* text = coinText.Get()) text->SetText(StringExtension::ToCurrency(earning));
    roll_ = StartRoutine(IERollUp(*this, 0, earning, false));
}

// Shows from + (to - from) / 10 * k for k = 1 to 10, so the last step lands on `to`. With an
// earning of 200 the opening roll shows 20, 40 and so on to 200, and the triple roll 240, 280 and
// so on to 600. The popup is looked up again after each wait because it may be destroyed in
// between; the routine then ends without paying.
engine::Routine OfflineGoldPopUp::IERollUp(engine::Ref<OfflineGoldPopUp> self, double from, double to, bool thenPayTriple) {
    for (int k = 1; k <= kCountUpSteps; ++k) {
        OfflineGoldPopUp* popup = self.Get();
        if (popup == nullptr) co_return;
        if (engine::Text* text = popup->coinText.Get()) text->SetText(StringExtension::ToCurrency(from + (to - from) / kCountUpSteps * k));
        co_await engine::WaitForSeconds(popup->timeTextAnim);
    }
    OfflineGoldPopUp* popup = self.Get();
    if (popup == nullptr || !thenPayTriple) co_return;
    // Paid only after the tenth wait, about 0.5 s at the default timeTextAnim, so the coins fly
    // once the full amount has been shown.
    popup->Pay(3 * popup->earning, true);
    popup->AnimClose();
    popup->PlaySoundCollectOxy();
}

void OfflineGoldPopUp::Pay(double amount, bool bigCoin) {
    CoinReward::Pay(amount, transform().position(), bigCoin, [] {
        // The lambda captures nothing of the popup, so it does not depend on the popup still being
        // open.
        if (OfflineEarning* away = OfflineEarning::instance.Get()) away->Paid();
    });
}

void OfflineGoldPopUp::Collect() {
    if (received) return;
    received = true;
    // A roll still running would overwrite the final amount set on the next line.
    StopRoutine(roll_);
    if (engine::Text* text = coinText.Get()) text->SetText(StringExtension::ToCurrency(earning));
    Pay(earning, false);
    AnimClose();
}

void OfflineGoldPopUp::OnWatchVideoX3Completed() {
    if (received) return;
    if (BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get()) {
        ads->CheckReloadVideo(Callback<>(*this, &OfflineGoldPopUp::OnVideoReady), {});
    }
}

void OfflineGoldPopUp::OnVideoReady() {
    BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get();
    if (ads == nullptr || !ads->IsVideoReady()) return;
    ads->ShowVideo(Callback<bool>(*this, &OfflineGoldPopUp::OnVideoWatched), Callback<>(*this, &OfflineGoldPopUp::OnVideoFailed));
}

void OfflineGoldPopUp::OnVideoWatched(bool watched) {
    // `received` stays untouched here, so Collect can still win until Update handles the flag.
    if (watched) isVideoCompleted = true;
}

void OfflineGoldPopUp::OnVideoFailed() { engine::Log::Info("Watch video failed"); }

void OfflineGoldPopUp::Update() {
    if (!isVideoCompleted) return;
    // Cleared before the `received` test, so a reward that arrives after Collect is used up
    // without a second payment.
    isVideoCompleted = false;
    if (received) return;
    if (engine::GameObject* video = x3Button.Get()) engine::Tweens::KillTarget(video->transform());
    received = true;
    if (MyFirebase* analytics = MyFirebase::Instance.Get()) analytics->SendLogEvent(std::string(FirebaseEventName::WATCH_VIDEO_FOR_X3_AWAY_KEY));
    if (SoundManager* sound = Sound()) sound->PlayTxtX3();
    // Only one roll may write coinText; the opening one may still be counting.
    StopRoutine(roll_);
    roll_ = StartRoutine(IERollUp(*this, earning, 3 * earning, true));
}

// --- closing --------------------------------------------------------------------------------------

void OfflineGoldPopUp::AnimClose() {
    TaskUtil::Schedule(*this, Callback<>(*this, [this] { FadeEverything(); }), waitTimeBeforeFade);
    // With the default times the fade starts at 1.0 s and the popup closes at 1.5 s, just as the
    // fade ends.
    TaskUtil::Schedule(*this, Callback<>(*this, [this] { Close(); }), waitTimeBeforeFade + fadeTime);
}

void OfflineGoldPopUp::FadeEverything() {
    for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>()) {
        engine::UiTweens::Fade(*graphic, 0.0f, fadeTime);
    }
    FadePanel(fadeTime);
    PlayHidePopup();
}

void OfflineGoldPopUp::PlaySoundCollectOxy() {
    if (SoundManager* sound = Sound()) sound->PlayCollectOxy();
}

void OfflineGoldPopUp::PlaySoundButtonTap() {
    if (SoundManager* sound = Sound()) sound->PlaySoundButton();
}

void OfflineGoldPopUp::PlayHidePopup() {
    if (SoundManager* sound = Sound()) sound->PlayShowHidePopup();
}
