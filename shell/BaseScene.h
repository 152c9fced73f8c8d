#pragma once
// BaseScene: the scene component that owns the popups of a scene. It loads popup templates by path,
// shows each over its own black dim panel, and keeps two stacks: the open popups and the dim panels
// (top = newest). The number of open popups (currentPopups.size()) is how the rest of the game asks
// whether a popup is open.
//
// Opening (OpenPopup<T>(path, onOpened, darkenBackground)):
// 1. While any dim panel is stacked the request is dropped: nothing loads, onOpened never runs, and
//    OpenPopup returns false so the opener can clear its own flags or retry. A request is refused
//    the same way (logged) when no canvas is set or this component is inactive.
// 2. Requests made before an earlier one has loaded are all accepted; they open in the order their
//    loads finish, each over its own panel.
// 3. When the template has loaded: a full-screen black panel named "Panel" (alpha 0, catching every
//    tap, on its own canvas in sorting layer "PanelPopup") is put under `canvas` and pushed, and it
//    fades in to 200/255 over 0.2 s; the template is instantiated under `canvas` on its own canvas in
//    layer "Popup", its Popup learns its scene and panel, it is pushed on currentPopups, and then
//    onOpened gets its T component (onOpened may close it again; that is a normal close).
// 4. The popup scales in when it starts, on the next frame (Popup::Start).
// darkenBackground has no effect: every popup gets a panel. A path that does not load opens nothing
// (the template registry logs it); a template without a Popup on its root is logged and discarded.
// A request for the tree-grown popup (T::kIsTreeGrownPopup) that opens nothing — dropped, refused,
// or loaded as nothing — clears GameSetting::WaittingToShowGrowPopup, so the buttons that wait for
// that popup do not stay blocked.
//
// Queued opening (QueuePopup<T>(owner, path, onOpened)), for popups that must not be lost to the
// drop rule: the request waits until no panel is stacked and no other request is loading, then
// opens as OpenPopup does (at once when that already holds). The wait is a routine hosted by
// `owner`: it ends with the owner (destroyed or deactivated), and the returned handle stops it
// early. Queued requests therefore open one after another, each once the one before has closed (or
// faded its panel). A refused request (no canvas, inactive scene) is not retried.
//
// Closing: each popup releases its own stack entry and its own panel wherever they stand in the
// stacks (ClosePopup, called by Popup::Close). A released panel fades out over 0.2 s and is then
// destroyed; the drop rule looks only at the stack, so a new popup may open while it still fades.
// FadePanel(time) pops the top panel (whichever popup it belongs to) and fades it out over `time`;
// FadePanel(popup, time) does the same for that popup's own panel. CloseCurrentPopup closes the top
// popup. ClearAllPopup destroys every panel and every popup at once. With empty stacks all of these
// do nothing.
//
// Fades (game time, one step per frame, hosted by this component):
// - FadeIn(image, time, callback): alpha goes linearly from 0 to 200/255 over `time`, is then set to
//   exactly 200/255 and the callback runs. A time of 0 or less completes at once.
// - FadeOut(image, time, onComplete): alpha goes linearly from its present value to 0 over `time`,
//   then onComplete runs. Starting it stops a fade-in of the same image. A time of 0 or less
//   completes at once (alpha 0, onComplete before FadeOut returns).
// - A fade whose image is destroyed stops without running its callback.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "framework/Callback.h"
#include "framework/GameSetting.h"
#include "shell/Popup.h"

class BaseScene : public engine::Component {
public:
    static constexpr const char* popUpSortinglayer = "Popup";
    static constexpr const char* panelSortinglayer = "PanelPopup";
    static constexpr float kPanelAlpha = 200.0f / 255.0f;
    static constexpr float kPanelFadeSeconds = 0.2f;

    // The scene's interface canvas; panels and popups are put under it. Set in the scene.
    engine::Ref<engine::GameObject> canvas;
    std::vector<engine::Ref<engine::GameObject>> currentPopups;
    std::vector<engine::Ref<engine::Image>> currentPanels;

    template <class T>
    bool OpenPopup(const std::string& popupName, Callback<T&> onOpened = {}, bool darkenBackground = true);
    template <class T>
    engine::RoutineHandle QueuePopup(engine::Component& owner, std::string popupName, Callback<T&> onOpened = {});

    void ClosePopup(Popup& popup);
    void FadePanel(float time);
    void FadePanel(Popup& owner, float time);
    void CloseCurrentPopup();
    void ClearAllPopup();

    engine::RoutineHandle FadeIn(engine::Image& image, float time, Callback<> callback = {});
    engine::RoutineHandle FadeOut(engine::Image& image, float time, Callback<> onComplete = {});

private:
    // What one request does when its popup exists, and when it ends up opening nothing.
    struct Opening {
        std::function<void(Popup&)> opened;
        std::function<void()> failed;
    };

    template <class T>
    static Opening MakeOpening(const std::string& popupName, Callback<T&> onOpened);
    template <class T>
    static engine::Routine IEQueuePopup(engine::Ref<BaseScene> scene, std::string popupName, Callback<T&> onOpened);

    bool StartOpening(const std::string& popupName, Opening opening);
    engine::Routine IEOpenPopup(std::string popupName, Opening opening);
    // False when nothing was opened (the reason is logged).
    bool ShowLoaded(const engine::Prefab& prefab, const std::string& popupName, const Opening& opening);
    // No panel is stacked and no accepted request is still loading.
    bool IsFreeForQueued() const;
    engine::Image& MakePanel(engine::GameObject& parent);
    // Takes the panel off the stack (if it is there) and fades it out and away.
    void ReleasePanel(const engine::Ref<engine::Image>& panel, float time);
    void FadeOutAndDestroy(engine::Image& panel, float time);
    void StopFadeIn(const engine::Image& image);

    engine::Routine IEFadeIn(engine::Ref<engine::Image> image, float time, Callback<> callback);
    engine::Routine IEFadeOut(engine::Ref<engine::Image> image, float time, Callback<> onComplete);

    struct FadeInEntry {
        engine::ObjectId image;
        engine::RoutineHandle routine;
    };
    std::vector<FadeInEntry> fadeIns_;
    std::vector<engine::RoutineHandle> loading_;
};

template <class T>
bool BaseScene::OpenPopup(const std::string& popupName, Callback<T&> onOpened, bool darkenBackground) {
    static_assert(std::is_base_of_v<Popup, T>, "OpenPopup opens Popup types");
    (void)darkenBackground;  // every popup is dimmed
    Opening opening = MakeOpening<T>(popupName, std::move(onOpened));
    if (!currentPanels.empty()) {
        if (opening.failed) opening.failed();
        return false;
    }
    return StartOpening(popupName, std::move(opening));
}

template <class T>
engine::RoutineHandle BaseScene::QueuePopup(engine::Component& owner, std::string popupName, Callback<T&> onOpened) {
    static_assert(std::is_base_of_v<Popup, T>, "QueuePopup opens Popup types");
    const engine::RoutineHandle wait =
        owner.StartRoutine(IEQueuePopup<T>(engine::Ref<BaseScene>(*this), popupName, std::move(onOpened)));
    if (!wait.IsValid()) engine::Log::Error("BaseScene: the owner of a queued \"" + popupName + "\" is inactive; nothing opens");
    return wait;
}

template <class T>
engine::Routine BaseScene::IEQueuePopup(engine::Ref<BaseScene> scene, std::string popupName, Callback<T&> onOpened) {
    co_await engine::WaitUntil([scene] {
        const BaseScene* owner = scene.Get();
        return owner == nullptr || owner->IsFreeForQueued();
    });
    BaseScene* owner = scene.Get();
    if (owner == nullptr) {
        engine::Log::Error("BaseScene: the scene went before the queued popup \"" + popupName + "\" could open");
        co_return;
    }
    owner->OpenPopup<T>(popupName, std::move(onOpened));
}

template <class T>
BaseScene::Opening BaseScene::MakeOpening(const std::string& popupName, Callback<T&> onOpened) {
    Opening opening;
    if (!onOpened.IsEmpty()) {
        opening.opened = [onOpened = std::move(onOpened), popupName](Popup& popup) {
            T* typed = popup.GetComponent<T>();
            if (typed == nullptr) {
                engine::Log::Error("BaseScene: the popup at \"" + popupName + "\" lacks the component its opener asked for");
                return;
            }
            onOpened(*typed);
        };
    }
    if constexpr (T::kIsTreeGrownPopup) opening.failed = [] { GameSetting::WaittingToShowGrowPopup = false; };
    return opening;
}
