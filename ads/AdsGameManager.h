#pragma once
// AdsGameManager: the one ad service game code calls. It shows and hides the banner and tells the
// game how tall it is, lets interstitials through their level and pacing gates, and wraps the
// rewarded video behind the video-loading overlay. Every ad goes through the publisher's
// AdsController; the manager talks to no network itself.
//
// A video button (the callbacks are built from the button's own component, so they die with it:
// a popup closed while its video plays never receives the reward):
//
//   void Start() { ... }
//   void OnVideoClick() {
//       AdsGameManager::Instance->CheckReloadVideo(Callback<>(*this, &MyPopup::PlayVideo), {});
//   }
//   void PlayVideo() {
//       if (!AdsGameManager::Instance->IsVideoReady()) return;
//       AdsGameManager::Instance->ShowVideo(Callback<bool>(*this, &MyPopup::OnWatched),
//                                           Callback<>(*this, &MyPopup::OnVideoFailed));
//   }
//   void OnWatched(bool) { watched_ = true; }      // grant the reward in the next Update
//
// Rules:
// - A persistent singleton (framework/Singleton.h). When created it copies the tuning's
//   interstitial delay and sets TAG to its object's name and a tab. When it starts it forces testAd
//   off unless the developer test-all switch is on, takes AdsController::Instance, and 3 s of game
//   time later logs and calls LoadBanner when the tutorial is done, then LoadInterstitial (both
//   only log: the publisher layer loads by itself).
// - ShowBanner: only when the banner is loaded and the move-trees mode is off: the layer shows it,
//   GameSetting::isbannerShowed := true, "On_Admob_Show" is raised with GetBannerHeight(), logged.
//   HideBanner: only when loaded: the layer hides it, "On_Admob_Hide" is raised, then the flag goes
//   false, logged. A banner not loaded yet is not shown later by itself.
// - GetBannerHeight is 160 once the layer holds a banner unit (shown or not), else 0.
// - ShowInterstitial(done): a loaded interstitial is shown and `done` runs inside the SDK's close
//   report, after which the pacing gate closes (when it is open and automatic pacing is on);
//   otherwise `done` runs at once. A request while an interstitial is on screen runs `done` at once.
// - ShowInterstitialWithCheckDelayTime(done): only with the gate open and automatic pacing on does
//   it go to ShowInterstitial; otherwise it logs why and runs `done` at once.
// - Pacing, every frame: while the gate is closed and automatic pacing is on, game time is counted;
//   once the count is strictly above the delay the gate opens and the count restarts at 0.
// - CheckReloadVideo(continue, failed): a ready video runs `continue` at once; otherwise the
//   video-loading overlay decides (ControlLoadingVideo::Show).
// - ShowVideo(completed, failed): stores both and asks the layer for the video. The reward runs
//   completed(true) at the end of the frame in which the SDK reported it; completed is never
//   called with false. A failure (no video, an SDK failure, or the player closing the video before
//   its reward) logs TAG + "Load Video AdMob failed" and runs `failed`, once.
// - Any callback may be empty. A missing AdsController counts as "no ads": nothing is ready, the
//   banner is not loaded, interstitial completions and video failures run at once.

#include <functional>
#include <string>

#include "engine/core/Liveness.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/Callback.h"
#include "framework/Singleton.h"

namespace MyApp::Utils {
class AdsController;
}

namespace BaseCorvane {

class AdsGameManager : public Singleton<AdsGameManager> {
public:
    static constexpr float kFirstLoadDelaySeconds = 3.0f;

    bool testAd = false;
    bool autoCountDelayShowInterstitial = true;
    int _delayTimeForShowInterstitial = 120;
    float _countTimeDelayShowInterstitial = 0.0f;
    bool _isDelayShowInterstitial = true;
    engine::Ref<MyApp::Utils::AdsController> _Ads;
    std::string TAG;
    Callback<bool> _onWatchVideoCompleted;
    Callback<> _onWatchVideoFailed;
    std::string _messageDebug;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowBanner();
    void HideBanner();
    float GetBannerHeight() const;
    void LoadBanner();
    void LoadInterstitial();

    void ShowInterstitial(Callback<> onShowInterstitialCompletedParam);
    void ShowInterstitialWithCheckDelayTime(Callback<> onShowInterstitialCompletedParam);
    bool IsInterstitialReady() const;
    bool IsDelayShowInterstitial() const { return _isDelayShowInterstitial; }
    bool CanShowAdsLevelUp() const;
    bool CanShowAdsAfterClaimSpinReward() const { return true; }

    void CheckReloadVideo(Callback<> checkComplete, Callback<> failed);
    bool IsVideoReady() const;
    void ShowVideo(Callback<bool> onWatchVideoCompleted, Callback<> onWatchVideoFailed);

    void FakeBannerLoad();
    void ClearLog();

    // The move-trees component tells the manager how to read its mode; the registration ends when
    // that component is destroyed. Without one, the mode counts as off.
    static void WatchMoveTreesMode(const engine::Object& mover, std::function<bool()> isMover);

protected:
    void InitInAwake() override;

private:
    MyApp::Utils::AdsController* Ads() const { return _Ads.Get(); }
    static bool IsMovingTrees();
    void OnInterstitialClosed(Callback<> completed);
    void OnVideoFailed(Callback<> failed);

    bool interstitialOnScreen_ = false;
};

}  // namespace BaseCorvane
