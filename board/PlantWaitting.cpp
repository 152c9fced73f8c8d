/*
 * Runs a planting countdown that can finish in two ways, by the timer expiring or by a rewarded
 * skip video, and both end in the tree view's OnPlantProgressCompleted. StartWaitting builds the
 * timer, hooks its callbacks and schedules it, after which each tick redraws text and fill. The
 * video result travels through isVideoCompleted, so the planting ends in Update and not inside the
 * ad callback.
 */
#include "board/PlantWaitting.h"

#include <cmath>
#include <cstdio>

#include "ads/AdsGameManager.h"
#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "board/PlantTreeView.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/TutorialManager.h"

namespace {
constexpr int64_t kTicksPerSecond = 10'000'000;
}

void PlantWaitting::Awake() {
    if (engine::Button* button = videoButton.Get()) {
        button->onClick.AddListener(*this, [this] { OnWatchVideoClick(); });
    }
}

void PlantWaitting::StartWaitting(const std::string& plantTreeKey, int timePlant) {
    // A panel started again lets go of its earlier timer before making the next, since it drives
    // one countdown at a time.
    if (timer) timer->Detach();
    timer = Timer::Create(*this, kTimerPrefix + plantTreeKey);
    timer->OnUpdate += Callback<>(*this, &PlantWaitting::OnUpdate);
    timer->OnComplete += Callback<>(*this, &PlantWaitting::OnCompleted);
    // Both callbacks are attached before this call. The product is 64-bit: 300 seconds give
    // 3,000,000,000 ticks, more than a 32-bit int holds.
    timer->ScheduleTimer(static_cast<int64_t>(timePlant) * kTicksPerSecond);
    if (engine::Image* fill = progressImage.Get()) fill->SetFillAmount(0.0f);
    if (engine::Text* text = progressText.Get()) text->SetText("");
    if (engine::Button* button = videoButton.Get()) {
        TutorialManager* tutorial = TutorialManager::instance.Get();
        button->SetInteractable(tutorial != nullptr && tutorial->VideoButtonShow());
    }
    // Replaces the blank reset at once when the countdown is running, without waiting for the
    // first tick.
    if (timer->isActive) ShowProgress();
}

// Negative time counts as zero and fractions are dropped: 3725.9 becomes 3725, shown as 01:02:05.
std::string PlantWaitting::CountdownText(double secondsLeft) {
    const long long total = static_cast<long long>(std::floor(std::max(0.0, secondsLeft)));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", (total / 3600) % 24, (total / 60) % 60, total % 60);
    return text;
}

void PlantWaitting::ShowProgress() {
    if (!timer) return;
    if (engine::Text* text = progressText.Get()) text->SetText(CountdownText(timer->GetTimeLeftSeconds()));
    if (engine::Image* fill = progressImage.Get()) fill->SetFillAmount(timer->GetPercentage());
}

void PlantWaitting::OnUpdate() { ShowProgress(); }

void PlantWaitting::OnCompleted() {
    if (engine::Image* fill = progressImage.Get()) fill->SetFillAmount(1.0f);
    if (PlantTreeView* view = plantTreeView.Get()) view->OnPlantProgressCompleted();
}

void PlantWaitting::OnWatchVideoClick() {
    BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get();
    if (ads == nullptr) {
        engine::Log::Info("PlantWaitting: no ad manager, the skip video is not offered");
        return;
    }
    ads->CheckReloadVideo(Callback<>(*this, &PlantWaitting::PlaySkipVideo), {});
}

void PlantWaitting::PlaySkipVideo() {
    BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get();
    if (ads == nullptr || !ads->IsVideoReady()) return;
    ads->ShowVideo(Callback<bool>(*this, &PlantWaitting::OnSkipVideoWatched), {});
}

void PlantWaitting::OnSkipVideoWatched(bool rewarded) {
    if (rewarded) isVideoCompleted = true;
}

void PlantWaitting::Update() {
    if (!isVideoCompleted) return;
    // Cleared before the call so that one rewarded video ends the planting once.
    isVideoCompleted = false;
    OnWatchVideoCompleted();
}

void PlantWaitting::OnWatchVideoCompleted() {
    if (MyFirebase* analytics = MyFirebase::Instance.Get()) {
        analytics->SendLogEvent(std::string(FirebaseEventName::WATCH_VIDEO_ACCELERATE));
    }
    if (timer) timer->Invalidate();
    if (PlantTreeView* view = plantTreeView.Get()) view->OnPlantProgressCompleted();
}
