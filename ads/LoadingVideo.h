#pragma once
// LoadingVideo: the view of the video-loading overlay: three messages, exactly one of them showing
// while the overlay is up: loading, loading failed, check your network. Any of them may be missing
// (nothing is switched then).
//
// tapHide is set by the overlay on every showing to an action that hides it without a callback;
// TapHide, the handler of a tap on the overlay, does nothing (a tap does not close it).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Callback.h"

namespace BaseCorvane {

class LoadingVideo : public engine::Component {
public:
    engine::Ref<engine::GameObject> messageLoadingVideo;
    engine::Ref<engine::GameObject> messageLoadingVideoFailed;
    engine::Ref<engine::GameObject> messageLCheckNetwork;
    Callback<> tapHide;

    void Init();             // loading on, the others off
    void NotConnect();       // network message on, the others off
    void LoadVideoFailed();  // failed message on, the others off
    void TapHide() {}

private:
    void ShowOnly(const engine::Ref<engine::GameObject>& message);
};

}  // namespace BaseCorvane
