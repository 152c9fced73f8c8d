#pragma once
// AdsController: the publisher's ad layer. It requests one unit of each kind when it starts, answers
// the game's ad manager and turns the SDK's reports into the manager's actions with a fixed timing.
//
// Rules:
// - The first controller made becomes Instance and survives scene loads; a later one destroys its
//   object. Destroying the registered one clears Instance and drops its units.
// - Start, in this order: a banner at Bottom (then LoadAd), an interstitial (LoadAd), a full-screen
//   unit (LoadAd), a rewarded video (LoadAd); no unit ids (the SDK picks its units). It never asks
//   for an ad again: reloading is the SDK's job.
// - Banner height is 160 and width 1024 once the banner unit exists (shown or not), else 0.
// - ShowInterstitial(onClose, onClick): a loaded interstitial stores both and shows; otherwise
//   onClose runs at once. ShowFullScreen(onClose) alike.
// - ShowRewardVideo(onReward, onFail):
//     demo-ad mode (asked anew each call): no ad; 0.1 s of real time later onReward(0), 0.5 s of
//       real time after that the close handling; each request keeps its own onReward.
//     a loaded video: both stored, the video shown.
//     otherwise: the not-ready toast, the log line "Reward video ad is not ready yet", and onFail
//       at once with {Code 1, Message ""}.
// - Report timing (reports arrive on the main thread at the start of a frame):
//     interstitial closed   stored close action, inside the report; then OnInterstitialAdClosed
//     interstitial clicked  stored click action, inside the report; then OnInterstitialAdClicked
//     full-screen closed    stored close action, inside the report; then OnFullScreenAdClosed
//     rewarded failed       stored failure action with the report's arguments, inside the report
//     rewarded rewarded     at the end of that frame: the stored reward action with 0 (whatever the
//                           SDK's amount), or the rewarded toast when none was ever stored
//     rewarded closed       at the end of that frame: when no reward came since the show, the
//                           stored failure action once (a reward that trails the close by a frame
//                           still counts); then OnRewardVideoAdClosed
//   Opened reports raise the matching public action; the other reports only log.
// - Stored actions are one-shot: the close and click actions are cleared when the interstitial
//   closes, the reward action after it runs, the failure action once the video has reported its
//   result, so a stray or repeated report never reaches an earlier requester again.
// - Toasts: not ready "Reward video ad is not ready yet" / "广告暂未准备好", rewarded "Rewarded" /
//   "恭喜获得奖励", the second text when the system language is Chinese.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Callback.h"
#include "publisher/AdEventArgs.h"
#include "publisher/AdPosition.h"
#include "publisher/BannerAd.h"
#include "publisher/FullScreenAd.h"
#include "publisher/InterstitialAd.h"
#include "publisher/RewardVideoAd.h"

namespace MyApp::Utils {

class AdsController : public engine::Component {
public:
    using onReward = Callback<int>;
    using onFail = Callback<Api::FailedEventArgs>;

    static constexpr float kBannerHeight = 160.0f;
    static constexpr float kBannerWidth = 1024.0f;

    static engine::Ref<AdsController> Instance;

    std::unique_ptr<Api::BannerAd> banner;
    std::unique_ptr<Api::InterstitialAd> interstitial;
    std::unique_ptr<Api::FullScreenAd> fullscreen;
    std::unique_ptr<Api::RewardVideoAd> rewardVideo;

    onReward _cbReward;
    onFail _cbFail;
    Callback<> OnInterstitialAdOpened;
    Callback<> OnInterstitialAdClosed;
    Callback<> OnFullScreenAdOpened;
    Callback<> OnFullScreenAdClosed;
    Callback<> OnRewardVideoAdOpened;
    Callback<> OnRewardVideoAdClosed;
    Callback<> OnInterstitialAdClicked;
    Callback<> _OnInterstitialAdClosed;
    Callback<> _OnFullScreenAdClosed;
    Callback<> _OnInterstitialAdClicked;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsBannerLoaded();
    void ShowBanner();
    void ShowBanner(Api::AdPosition position);
    void HideBanner();
    float GetBannerHeight() const;
    float GetBannerWidth() const;

    bool IsInterstitialLoaded();
    void ShowInterstitial(Callback<> onClose, Callback<> onClick = {});
    bool IsFullScreenLoaded();
    void ShowFullScreen(Callback<> onClose);

    bool IsRewardVideoLoaded();
    void ShowRewardVideo(onReward onRewardAction, onFail onFailAction);

    static bool IsChinese();
    void ShowRewardVideoNotReadyToast();
    void ShowRewardVideoRewardedToast();
    void ShowFloatAd(int position);
    void HideFloatAd();
    bool IsReady() const { return false; }

private:
    void CreateBanner();
    void CreateInterstitial();
    void CreateFullScreen();
    void CreateRewardVideo();

    void HandleInterstitialClosed();
    void HandleInterstitialClicked();
    void HandleFullScreenClosed();
    void HandleRewardVideoFailed(const Api::FailedEventArgs& args);
    void HandleRewardVideoRewarded(const Api::Reward& reward);
    void HandleRewardVideoClosed();

    engine::Routine RewardAtEndOfFrame();
    engine::Routine CloseAtEndOfFrame();
    engine::Routine DemoReward(onReward action);

    bool rewardActionEverStored_ = false;
    bool rewardSinceShow_ = false;
};

}  // namespace MyApp::Utils
