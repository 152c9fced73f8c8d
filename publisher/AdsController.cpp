/*
 * Runs a banner, an interstitial, a full-screen ad and a rewarded video behind one controller that
 * survives scene loads. Start creates and loads them. Showing any but the banner stores the
 * caller's callbacks first; the unit's events come back through handlers holding a Ref to the
 * controller, and the closing or failing handler takes the stored callback out and runs it. For
 * the rewarded video, reward and close reports are each finished by a routine at the end of the
 * frame, and the two routines share rewardSinceShow_ and the stored callbacks. Demo mode bypasses
 * the rewarded unit.
 */
#include "publisher/AdsController.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/text/NumberText.h"
#include "publisher/OvHelper.h"
#include "publisher/OvHelperController.h"
#include "publisher/Toast.h"

namespace MyApp::Utils {

engine::Ref<AdsController> AdsController::Instance;

namespace {

const engine::StaticState::Registration resetInstance([] { AdsController::Instance.Reset(); });

constexpr float kDemoRewardSeconds = 0.1f;
constexpr float kDemoCloseSeconds = 0.5f;

// A handler for a facade event that reaches the controller only while it exists.
template <class Args, class Method>
auto Handler(AdsController& controller, Method method) {
    engine::Ref<AdsController> self(controller);
    return [self, method](EventSender, const Args& args) {
        if (AdsController* alive = self.Get()) (alive->*method)(args);
    };
}

// The same guard as Handler, for methods that take no arguments.
template <class Method>
auto Handler0(AdsController& controller, Method method) {
    engine::Ref<AdsController> self(controller);
    return [self, method](EventSender, const EventArgs&) {
        if (AdsController* alive = self.Get()) (alive->*method)();
    };
}

auto LogOnly(const char* line) {
    return [line](EventSender, const EventArgs&) { engine::Log::Info(line); };
}

auto Nothing() {
    return [](EventSender, const EventArgs&) {};
}

}  // namespace

// The first controller to wake becomes Instance. A later one destroys its own game object and
// returns before it can replace Instance or be kept across scene loads.
void AdsController::Awake() {
    if (Instance && !Instance.Is(this)) {
        world().Destroy(gameObject());
        return;
    }
    Instance = *this;
    world().DontDestroyOnLoad(gameObject());
}

// Each unit gets its handlers in its Create method before LoadAd is called, so a report raised
// during loading already finds them.
void AdsController::Start() {
    CreateBanner();
    banner->LoadAd();
    CreateInterstitial();
    interstitial->LoadAd();
    CreateFullScreen();
    fullscreen->LoadAd();
    CreateRewardVideo();
    rewardVideo->LoadAd();
}

// A duplicate rejected in Awake also ends here, and the test keeps it from clearing the Instance
// that belongs to the surviving controller. The units go in the reverse order of their creation.
void AdsController::OnDestroy() {
    if (!Instance.Is(this)) return;
    Instance.Reset();
    rewardVideo.reset();
    fullscreen.reset();
    interstitial.reset();
    banner.reset();
}

void AdsController::CreateBanner() {
    banner = std::make_unique<Api::BannerAd>(Api::AdPosition::Bottom, "");
    banner->OnAdLoaded.Add(Nothing());
    banner->OnAdFailed.Add([](EventSender, const Api::FailedEventArgs&) {});
    banner->OnAdOpened.Add(Nothing());
    banner->OnAdClosed.Add(Nothing());
    banner->OnAdLeavingApplication.Add(Nothing());
}

void AdsController::CreateInterstitial() {
    interstitial = std::make_unique<Api::InterstitialAd>("");
    interstitial->OnAdLoaded.Add(Nothing());
    interstitial->OnAdFailed.Add([](EventSender, const Api::FailedEventArgs&) {});
    engine::Ref<AdsController> self(*this);
    interstitial->OnAdOpened.Add([self](EventSender, const EventArgs&) {
        if (AdsController* alive = self.Get()) alive->OnInterstitialAdOpened();
    });
    interstitial->OnAdClosed.Add(Handler0(*this, &AdsController::HandleInterstitialClosed));
    interstitial->OnAdClicked.Add(Handler0(*this, &AdsController::HandleInterstitialClicked));
    interstitial->OnAdLeavingApplication.Add(Nothing());
}

void AdsController::CreateFullScreen() {
    fullscreen = std::make_unique<Api::FullScreenAd>("");
    fullscreen->OnAdLoaded.Add(Nothing());
    fullscreen->OnAdFailed.Add([](EventSender, const Api::FailedEventArgs&) {});
    engine::Ref<AdsController> self(*this);
    fullscreen->OnAdOpened.Add([self](EventSender, const EventArgs&) {
        if (AdsController* alive = self.Get()) alive->OnFullScreenAdOpened();
    });
    fullscreen->OnAdClosed.Add(Handler0(*this, &AdsController::HandleFullScreenClosed));
    fullscreen->OnAdLeavingApplication.Add(Nothing());
}

void AdsController::CreateRewardVideo() {
    rewardVideo = std::make_unique<Api::RewardVideoAd>("");
    rewardVideo->OnAdLoaded.Add(LogOnly("HandleRewardVideoLoaded event received"));
    rewardVideo->OnAdFailed.Add(Handler<Api::FailedEventArgs>(*this, &AdsController::HandleRewardVideoFailed));
    engine::Ref<AdsController> self(*this);
    rewardVideo->OnAdOpened.Add([self](EventSender, const EventArgs&) {
        engine::Log::Info("HandleRewardVideoOpened event received");
        if (AdsController* alive = self.Get()) alive->OnRewardVideoAdOpened();
    });
    rewardVideo->OnAdStarted.Add(LogOnly("HandleRewardVideoStarted event received"));
    rewardVideo->OnAdRewarded.Add(Handler<Api::Reward>(*this, &AdsController::HandleRewardVideoRewarded));
    rewardVideo->OnAdClosed.Add(Handler0(*this, &AdsController::HandleRewardVideoClosed));
    rewardVideo->OnAdLeavingApplication.Add(LogOnly("HandleRewardVideoLeftApplication event received"));
}

// --- banner ----------------------------------------------------------------------------------

bool AdsController::IsBannerLoaded() { return banner && banner->IsLoaded(); }

// Without a banner, as before Start, the show and hide calls do nothing.
void AdsController::ShowBanner() {
    if (banner) banner->ShowAd();
}

void AdsController::ShowBanner(Api::AdPosition position) {
    if (banner) banner->ShowAd(position);
}

void AdsController::HideBanner() {
    if (banner) banner->HideAd();
}

// The constant is returned as soon as the banner object exists, whether or not an ad is loaded or
// showing.
float AdsController::GetBannerHeight() const { return banner ? kBannerHeight : 0.0f; }

float AdsController::GetBannerWidth() const { return banner ? kBannerWidth : 0.0f; }

// --- interstitial and full-screen ------------------------------------------------------------

bool AdsController::IsInterstitialLoaded() { return interstitial && interstitial->IsLoaded(); }

// With nothing loaded, onClose runs at once, so a caller that continues from it is not left
// waiting; onClick is dropped. Otherwise both are stored before ShowAd, so that a report raised
// during that call finds them.
void AdsController::ShowInterstitial(Callback<> onClose, Callback<> onClick) {
    if (!IsInterstitialLoaded()) {
        onClose();
        return;
    }
    _OnInterstitialAdClosed = std::move(onClose);
    _OnInterstitialAdClicked = std::move(onClick);
    interstitial->ShowAd();
}

bool AdsController::IsFullScreenLoaded() { return fullscreen && fullscreen->IsLoaded(); }

// Works as ShowInterstitial does, without a click callback: onClose runs either immediately or on
// the close report.
void AdsController::ShowFullScreen(Callback<> onClose) {
    if (!IsFullScreenLoaded()) {
        onClose();
        return;
    }
    _OnFullScreenAdClosed = std::move(onClose);
    fullscreen->ShowAd();
}

void AdsController::HandleInterstitialClosed() {
    engine::Log::Info("HandleInterstitialClosed event received");
    // Both fields are emptied before the callback runs. The callback may therefore show another
    // interstitial, and the callbacks stored by that call are not wiped on return.
    const Callback<> action = std::exchange(_OnInterstitialAdClosed, {});
    _OnInterstitialAdClicked = {};
    action();
    OnInterstitialAdClosed();
}

void AdsController::HandleInterstitialClicked() {
    engine::Log::Info("HandleInterstitialClicked event received");
    // The click callback stays stored until the close, so it runs for each click reported while
    // the ad is up.
    _OnInterstitialAdClicked();
    OnInterstitialAdClicked();
}

void AdsController::HandleFullScreenClosed() {
    engine::Log::Info("HandleFullScreenClosed event received");
    // Taken out first for the same reason as the interstitial's: the callback may itself store a
    // new one through ShowFullScreen.
    const Callback<> action = std::exchange(_OnFullScreenAdClosed, {});
    action();
    OnFullScreenAdClosed();
}

// --- rewarded video --------------------------------------------------------------------------

bool AdsController::IsRewardVideoLoaded() {
    // Demo mode counts as loaded even when the real unit is absent or still loading.
    if (OvHelperController::IsDemoAd()) return true;
    return rewardVideo && rewardVideo->IsLoaded();
}

// Takes one of three paths. Demo mode starts DemoReward and does not use onFailAction; a loaded
// video stores both callbacks and shows; otherwise a toast appears and onFailAction runs at once
// with code 1 and an empty message.
void AdsController::ShowRewardVideo(onReward onRewardAction, onFail onFailAction) {
    if (OvHelperController::IsDemoAd()) {
        rewardActionEverStored_ = true;
        StartRoutine(DemoReward(std::move(onRewardAction)));
        return;
    }
    if (IsRewardVideoLoaded()) {
        _cbReward = std::move(onRewardAction);
        _cbFail = std::move(onFailAction);
        rewardActionEverStored_ = true;
        // Cleared before ShowAd so that a reward from an earlier show cannot make this one count
        // as rewarded.
        rewardSinceShow_ = false;
        rewardVideo->ShowAd();
        return;
    }
    ShowRewardVideoNotReadyToast();
    engine::Log::Info("Reward video ad is not ready yet");
    Api::FailedEventArgs notReady;
    notReady.Code = 1;
    notReady.Message = "";
    onFailAction(notReady);
}

// Imitates a rewarded show without touching the stored callbacks or rewardSinceShow_. The reward
// comes after about 0.1 s and the close notice about 0.5 s later, at the end of that frame,
// roughly 0.6 s in all. The waits use real seconds, not game time.
engine::Routine AdsController::DemoReward(onReward action) {
    co_await engine::WaitForRealSeconds(kDemoRewardSeconds);
    action(0);
    co_await engine::WaitForRealSeconds(kDemoCloseSeconds);
    co_await engine::EndOfFrame();
    OnRewardVideoAdClosed();
}

void AdsController::HandleRewardVideoFailed(const Api::FailedEventArgs& args) {
    engine::Log::Info("HandleRewardVideoFailed event received with message: " + args.Message.value_or(""));
    // Both callbacks are taken off before the failure is passed on, so a close report that follows
    // finds no failure callback to run a second time.
    const onFail action = std::exchange(_cbFail, {});
    _cbReward = {};
    action(args);
}

void AdsController::HandleRewardVideoRewarded(const Api::Reward& reward) {
    engine::Log::Info("HandleRewardVideoRewarded event received for " +
                      engine::NumberText::FormatGeneral15(reward.Amount) + " " + reward.Type);
    // Set here and not in the routine, so that a close reported in the same frame already sees the
    // reward, whichever routine resumes first.
    rewardSinceShow_ = true;
    StartRoutine(RewardAtEndOfFrame());
}

engine::Routine AdsController::RewardAtEndOfFrame() {
    co_await engine::EndOfFrame();
    // The flag is set by the first ShowRewardVideo that reaches the demo or loaded path. Until
    // then a reward has no callback to go to, and the player gets only a toast.
    if (!rewardActionEverStored_) {
        ShowRewardVideoRewardedToast();
        co_return;
    }
    // Taking the action out before running it means a second reward report for the same show no
    // longer finds it. The action receives 0; the reported amount is only logged.
    const onReward action = std::exchange(_cbReward, {});
    action(0);
}

void AdsController::HandleRewardVideoClosed() {
    engine::Log::Info("HandleRewardVideoClosed event received");
    StartRoutine(CloseAtEndOfFrame());
}

// Decides whether the closed video was skipped. Suppose the close comes in frame 10 without a
// reward and a failure callback is stored: the routine waits until the end of frame 11, and a
// reward reported during frame 11 still sets rewardSinceShow_ in time. Without a failure callback
// there is nobody to tell about a skip, so the extra frame is left out.
engine::Routine AdsController::CloseAtEndOfFrame() {
    co_await engine::EndOfFrame();
    if (!rewardSinceShow_ && !_cbFail.IsEmpty()) {
        // Some networks report the reward just after the close: give it one more frame.
        co_await engine::NextFrame();
        co_await engine::EndOfFrame();
    }
    // Tested again because the flag may have changed during the extra frame. If it is still false,
    // the reward callback is dropped, so a reward reported later cannot follow the failure with
    // code 0.
    if (!rewardSinceShow_) {
        const onFail action = std::exchange(_cbFail, {});
        _cbReward = {};
        Api::FailedEventArgs skipped;
        skipped.Code = 0;
        skipped.Message = "closed before the reward";
        action(skipped);
    }
    _cbFail = {};
    OnRewardVideoAdClosed();
}

// --- toasts and float ad ---------------------------------------------------------------------

bool AdsController::IsChinese() {
    // All three Chinese settings get the same Chinese toast text; every other language gets
    // English.
    const engine::SystemLanguage language = engine::Application::GetSystemLanguage();
    return language == engine::SystemLanguage::Chinese || language == engine::SystemLanguage::ChineseSimplified ||
           language == engine::SystemLanguage::ChineseTraditional;
}

void AdsController::ShowRewardVideoNotReadyToast() {
    Toast::ShowMessage(IsChinese() ? "广告暂未准备好" : "Reward video ad is not ready yet");
}

void AdsController::ShowRewardVideoRewardedToast() { Toast::ShowMessage(IsChinese() ? "恭喜获得奖励" : "Rewarded"); }

// Float ads have no unit here: the call goes straight to the OvHelper instance, with the position
// passed on unchecked.
void AdsController::ShowFloatAd(int position) { Api::OvHelper::Instance().ShowFloatAd(position); }

void AdsController::HideFloatAd() { Api::OvHelper::Instance().HideFloatAd(); }

}  // namespace MyApp::Utils
