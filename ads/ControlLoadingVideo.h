#pragma once
// ControlLoadingVideo: the overlay in front of the player while the game waits for a rewarded video.
//
// Rules:
// - A persistent singleton (framework/Singleton.h). The overlay root is a child object (its
//   active flag is the overlay's state); the delayed steps run on this component, in game time.
// - Show(continue, failed), online: the loading message shows; timeShowLoading seconds later a
//   ready video hides the overlay and runs `continue`; otherwise the failed message shows and
//   timeShowLoadingFailed seconds later the overlay hides and runs `failed`. Offline ("Error. Check
//   internet connection!" is logged): the network message shows and timeShowNotConnectNetwork
//   seconds later the overlay hides and runs `failed`.
// - Show while the overlay is up is ignored (the overlay catches every tap meanwhile), so one
//   request never closes another's overlay.
// - Hide(complete): when the overlay is up, it goes down, `complete` runs, and a pending hide step
//   is cancelled; when it is not up nothing happens (`complete` does not run), so a pending decision
//   that finds the overlay hidden does nothing.
// - Callbacks may be empty; they are the caller's and are skipped once their owner is gone.

#include "ads/LoadingVideo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Callback.h"
#include "framework/Singleton.h"

namespace BaseCorvane {

class ControlLoadingVideo : public Singleton<ControlLoadingVideo> {
public:
    int timeShowNotConnectNetwork = 2;
    int timeShowLoading = 3;
    int timeShowLoadingFailed = 2;
    engine::Ref<engine::GameObject> overlayRoot;
    engine::Ref<LoadingVideo> LoadingVideoScript;

    void OnDestroy() override;

    void Show(Callback<> showVideoContinue, Callback<> failed);
    void Hide(Callback<> complete);
    bool IsShowing() const { return showing_; }

protected:
    void InitInAwake() override {}

private:
    void SetOverlayActive(bool active);
    void Decide(Callback<> showVideoContinue, Callback<> failed);
    engine::RoutineHandle HideLater(int seconds, Callback<> callback);

    bool showing_ = false;
    engine::RoutineHandle pendingHide_;
};

}  // namespace BaseCorvane
