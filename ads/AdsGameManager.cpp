/*
 * Decides whether an ad request may go ahead and hands the ones that do to the publisher's
 * AdsController, taken in Start and checked for null before use. Interstitials depend on two
 * flags: _isDelayShowInterstitial, the pacing gate that Update opens and a close report shuts, and
 * interstitialOnScreen_, which refuses a second request until that report arrives. A refused
 * interstitial still runs its completion, so the flow waiting on it goes on. A rewarded video
 * takes two calls, CheckReloadVideo to wait for one and ShowVideo to play it.
 */
#include "ads/AdsGameManager.h"

#include "ads/ControlLoadingVideo.h"
#include "board/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/text/NumberText.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameConfigManager.h"
#include "framework/GameSetting.h"
#include "framework/Utillib.h"
#include "publisher/AdsController.h"
#include "shell/dev/TestControl.h"

namespace BaseCorvane {

namespace {

// The developer test-all switch; without a test control it reads off.
bool IsTestAll() { return TestControl::TestAll(); }

struct MoveTreesWatch {
    engine::ObjectId owner;
    std::function<bool()> isMover;
};

MoveTreesWatch& Watch() {
    static MoveTreesWatch watch;
    return watch;
}

// Drops the reader on a static reset, so one registered in an earlier world is not asked in a new
// one.
const engine::StaticState::Registration resetWatch([] { Watch() = {}; });

bool TutorialDone() {
    return GameSetting::ReadBool(engine::World::Current().preferences(), GameSetting::Tutorial_Done_Key, false);
}

}  // namespace

void AdsGameManager::WatchMoveTreesMode(const engine::Object& mover, std::function<bool()> isMover) {
    Watch() = {mover.Id(), std::move(isMover)};
}

bool AdsGameManager::IsMovingTrees() {
    const MoveTreesWatch& watch = Watch();
    // Order matters: calling an empty std::function throws, and the reader may use its owner, so
    // both are checked before the call.
    return watch.isMover && engine::Liveness::IsAlive(watch.owner) && watch.isMover();
}

void AdsGameManager::InitInAwake() {
    _delayTimeForShowInterstitial = GameConfigManager::Config().delayTimeForShowInterstitial;
    TAG = gameObject().name() + "\t";
}

void AdsGameManager::Start() {
    if (!IsTestAll()) testAd = false;
    _Ads = MyApp::Utils::AdsController::Instance;
    if (!_Ads) engine::Log::Error(TAG + "No AdsController: the game runs without ads");
    // The tutorial flag is read when the delay ends, so a tutorial finished during those seconds
    // still counts.
    StartRoutine(Utillib::StartDelay(kFirstLoadDelaySeconds, Callback<>(*this, [this] {
        if (TutorialDone()) {
            engine::Log::Error(TAG + "Load Banner");
            LoadBanner();
        }
        LoadInterstitial();
    })));
}

void AdsGameManager::OnDestroy() { ClearInstance(); }

void AdsGameManager::Update() {
    // Switching automatic pacing off keeps the count: stopped at 50 s, it goes on from 50 when
    // switched back on.
    if (_isDelayShowInterstitial || !autoCountDelayShowInterstitial) return;
    _countTimeDelayShowInterstitial += engine::Time::DeltaTime();
    if (_countTimeDelayShowInterstitial <= static_cast<float>(_delayTimeForShowInterstitial)) return;
    // The gate opens whether or not an interstitial is loaded. From the next frame Update returns
    // early, so the reload below is requested once per opening.
    _isDelayShowInterstitial = true;
    _countTimeDelayShowInterstitial = 0.0f;
    if (!IsInterstitialReady()) {
        engine::Log::Error(TAG + " Auto reload Interstitial");
        LoadInterstitial();
    }
}

// --- banner ----------------------------------------------------------------------------------

void AdsGameManager::ShowBanner() {
    MyApp::Utils::AdsController* ads = Ads();
    if (ads == nullptr || !ads->IsBannerLoaded() || IsMovingTrees()) return;
    ads->ShowBanner();
    // Set before the dispatch, so a listener that reads the flag during the event finds it true.
    GameSetting::isbannerShowed = true;
    EventDispacher<float>::Dispatch(EventName::On_Admob_Show, GetBannerHeight());
    engine::Log::Error(TAG + "Show Banner");
}

void AdsGameManager::HideBanner() {
    MyApp::Utils::AdsController* ads = Ads();
    if (ads == nullptr || !ads->IsBannerLoaded()) return;
    ads->HideBanner();
    EventDispacher<>::Dispatch(EventName::On_Admob_Hide);
    GameSetting::isbannerShowed = false;
    engine::Log::Info(TAG + "Hide Banner");
}

float AdsGameManager::GetBannerHeight() const { return Ads() != nullptr ? Ads()->GetBannerHeight() : 0.0f; }

void AdsGameManager::LoadBanner() {}

void AdsGameManager::LoadInterstitial() { engine::Log::Info(TAG + "Start LoadInterstitial AdMob"); }

// Raises the same flag and event as ShowBanner without asking the layer; with no controller the
// height sent is 0.
void AdsGameManager::FakeBannerLoad() {
    GameSetting::isbannerShowed = true;
    EventDispacher<float>::Dispatch(EventName::On_Admob_Show, GetBannerHeight());
}

void AdsGameManager::ClearLog() {}

// --- interstitial ----------------------------------------------------------------------------

bool AdsGameManager::IsInterstitialReady() const { return Ads() != nullptr && Ads()->IsInterstitialLoaded(); }

bool AdsGameManager::CanShowAdsLevelUp() const {
    // With level_Ads at 5, index 5 gives false and 6 is the first to give true. ShowInterstitial
    // does not ask this, so callers must.
    return LevelManager::Instance().GetLevelData().currentLevelIndex > GameConfigManager::Config().level_Ads;
}

void AdsGameManager::ShowInterstitial(Callback<> onShowInterstitialCompletedParam) {
    engine::Log::Info(TAG + "Call ShowInterstitial");
    MyApp::Utils::AdsController* ads = Ads();
    if (ads == nullptr || interstitialOnScreen_ || !ads->IsInterstitialLoaded()) {
        onShowInterstitialCompletedParam();
        return;
    }
    // Set before the layer is called: if the close report came during that call, setting the flag
    // afterwards would leave it true and block later interstitials.
    interstitialOnScreen_ = true;
    ads->ShowInterstitial(Callback<>(*this, [this, completed = std::move(onShowInterstitialCompletedParam)] {
                              OnInterstitialClosed(completed);
                          }),
                          {});
}

void AdsGameManager::OnInterstitialClosed(Callback<> completed) {
    // Cleared before the completion runs, so the completion may request another interstitial.
    interstitialOnScreen_ = false;
    completed();
    // Update left the count at 0 when it opened the gate, so the next wait is a full delay.
    if (_isDelayShowInterstitial && autoCountDelayShowInterstitial) _isDelayShowInterstitial = false;
}

void AdsGameManager::ShowInterstitialWithCheckDelayTime(Callback<> onShowInterstitialCompletedParam) {
    engine::Log::Info(TAG + "Show ShowInterstitialWithCheckDelayTime");
    if (_isDelayShowInterstitial && autoCountDelayShowInterstitial) {
        ShowInterstitial(std::move(onShowInterstitialCompletedParam));
        return;
    }
    if (_isDelayShowInterstitial) {
        engine::Log::Error("ShowInterstitialWithCheckDelayTime autoCountDelayShowInterstitial = " +
                           engine::NumberText::FormatBool(autoCountDelayShowInterstitial));
    } else {
        engine::Log::Error(TAG + engine::NumberText::FormatBool(_isDelayShowInterstitial) + " " +
                           engine::NumberText::FormatGeneral15(_countTimeDelayShowInterstitial) + " " +
                           std::to_string(_delayTimeForShowInterstitial));
    }
    onShowInterstitialCompletedParam();
}

// --- rewarded video --------------------------------------------------------------------------

bool AdsGameManager::IsVideoReady() const { return Ads() != nullptr && Ads()->IsRewardVideoLoaded(); }

void AdsGameManager::CheckReloadVideo(Callback<> checkComplete, Callback<> failed) {
    if (IsVideoReady()) {
        checkComplete();
        return;
    }
    if (ControlLoadingVideo* overlay = ControlLoadingVideo::Instance.Get()) {
        // Show drops a request made while the overlay is up, and then neither callback runs.
        overlay->Show(std::move(checkComplete), std::move(failed));
        return;
    }
    engine::Log::Error(TAG + "No video-loading overlay: the video is not available");
    failed();
}

void AdsGameManager::ShowVideo(Callback<bool> onWatchVideoCompleted, Callback<> onWatchVideoFailed) {
    // The fields hold copies and the lambdas below own theirs, so a later ShowVideo that
    // overwrites the fields does not redirect this video's reports.
    _onWatchVideoCompleted = onWatchVideoCompleted;
    _onWatchVideoFailed = onWatchVideoFailed;
    MyApp::Utils::AdsController* ads = Ads();
    if (ads == nullptr) {
        OnVideoFailed(onWatchVideoFailed);
        return;
    }
    ads->ShowRewardVideo(
        Callback<int>(*this, [completed = std::move(onWatchVideoCompleted)](int) { completed(true); }),
        Callback<MyApp::Api::FailedEventArgs>(
            *this, [this, failed = std::move(onWatchVideoFailed)](const MyApp::Api::FailedEventArgs&) {
                OnVideoFailed(failed);
            }));
}

void AdsGameManager::OnVideoFailed(Callback<> failed) {
    _messageDebug = TAG + "Load Video AdMob failed";
    engine::Log::Error(_messageDebug);
    failed();
}

}  // namespace BaseCorvane
