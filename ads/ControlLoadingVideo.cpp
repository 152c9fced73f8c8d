/*
 * Runs the wait for a rewarded video as a chain of delayed steps. Show puts the overlay up and
 * schedules Decide, which either hides it at once or leaves the failed message to HideLater;
 * offline, Show goes straight to HideLater. The steps share showing_, which turns late ones into
 * no-ops, and pendingHide_, the handle of the waiting hide.
 */
#include "ads/ControlLoadingVideo.h"

#include "ads/AdsGameManager.h"
#include "framework/TaskUtil.h"
#include "framework/Utillib.h"

namespace BaseCorvane {

void ControlLoadingVideo::OnDestroy() { ClearInstance(); }

void ControlLoadingVideo::SetOverlayActive(bool active) {
    // Kept apart from the root object, so the steps still work when no root is set.
    showing_ = active;
    if (engine::GameObject* root = overlayRoot.Get()) root->SetActive(active);
}

void ControlLoadingVideo::Show(Callback<> showVideoContinue, Callback<> failed) {
    if (showing_) return;
    LoadingVideo* view = LoadingVideoScript.Get();
    if (view != nullptr) {
        view->Init();
        view->tapHide = Callback<>(*this, [this] { Hide({}); });
    }
    if (!Utillib::CheckConnection()) {
        if (view != nullptr) view->NotConnect();
        SetOverlayActive(true);
        pendingHide_ = HideLater(timeShowNotConnectNetwork, std::move(failed));
        return;
    }
    SetOverlayActive(true);
    TaskUtil::Schedule(*this, Callback<>(*this, [this, showVideoContinue, failed] { Decide(showVideoContinue, failed); }),
                       static_cast<float>(timeShowLoading));
}

void ControlLoadingVideo::Decide(Callback<> showVideoContinue, Callback<> failed) {
    if (!showing_) return;
    const AdsGameManager* ads = AdsGameManager::Instance.Get();
    if (ads != nullptr && ads->IsVideoReady()) {
        Hide(std::move(showVideoContinue));
        return;
    }
    if (LoadingVideo* view = LoadingVideoScript.Get()) view->LoadVideoFailed();
    // With the default times, a failed online request runs its callback 3 + 2 = 5 s after Show.
    pendingHide_ = HideLater(timeShowLoadingFailed, std::move(failed));
}

engine::RoutineHandle ControlLoadingVideo::HideLater(int seconds, Callback<> callback) {
    // The hide step always runs, with or without a callback, so the overlay never stays up.
    return StartRoutine(Utillib::StartDelay(static_cast<float>(seconds), Callback<>(*this, [this, callback] {
                                                // Cleared first, because Hide stops a valid
                                                // pendingHide_, which here would be the routine now
                                                // running.
                                                pendingHide_ = {};
                                                Hide(callback);
                                            })));
}

void ControlLoadingVideo::Hide(Callback<> complete) {
    if (!showing_) return;
    SetOverlayActive(false);
    complete();
    if (pendingHide_.IsValid()) {
        StopRoutine(pendingHide_);
        pendingHide_ = {};
    }
}

}  // namespace BaseCorvane
