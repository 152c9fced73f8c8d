#pragma once
// LoadingScene: the loading overlay every change of scene goes through. It is kept across scene
// loads; it loads the next scene in the background behind a staged progress bar and a looping
// animation, lets the scene activate only at the end of an animation pass once the bar has nearly
// filled, and hides itself when the new scene reports that it has started ("ON_SCENE_START").
//
// Rules:
// - The first LoadingScene becomes `instance` and survives scene loads; a later copy destroys its
//   own object when it wakes and never clears `instance`.
// - Start takes maxWidth = the frame's width and originSizeDelta = the fill's size, and listens to
//   "ON_SCENE_START" and to the end of every pass of `loadingAnim`.
// - LoadScene(name) stops a load that is still running and starts again from the beginning: the
//   animation plays once, the overlay shows, the scene loads with activation held back.
// - Each frame until the load is done, by the load's progress p (it stops at 0.9 while held):
//     p >= 0.9  stage 5: the fill goes to 97 % of maxWidth in d = 0.4 s, or 5 d when stage 4 never
//               ran; it does not wait for a running stage tween, it kills it (the older, longer tween
//               would otherwise pull the bar back after 97 %); when it ends, the scene may activate
//               at the next end of an animation pass.
//     p >= 0.8, 0.6, 0.4, 0.2  stages 4, 3, 2, 1: to 80, 60, 40, 20 % in d, or k d (k = the stage's
//               number) when the stage before never ran; only when no stage tween is running.
//   Each stage runs once per load; the height stays the fill's height.
// - End of an animation pass (`loadingAnimation`): with the bar at 97 % the scene is allowed to
//   activate; otherwise the animation plays once more. So the scene activates at the end of the
//   first pass that ends after the bar reached 97 %.
// - "ON_SCENE_START": the fill goes to the full width in 0.2 s, then the load routine stops, the
//   fill's tweens are killed, the fill is set to width 0 and the frame's height, the overlay hides
//   and isClick becomes true (the home scene's play button may be used).
// - A scene without a LoadingEvent never raises "ON_SCENE_START": the overlay stays up and isClick
//   false. The first scene holds none, so that its own start cannot finish the home scene's load.

#include <array>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"

class LoadingScene : public engine::Component {
public:
    static inline engine::Ref<LoadingScene> instance;

    static constexpr float kStageSeconds = 0.4f;
    static constexpr float kFinishSeconds = 0.2f;
    static constexpr std::array<float, 5> kStageProgress{0.2f, 0.4f, 0.6f, 0.8f, 0.9f};
    static constexpr std::array<float, 5> kStageWidth{0.2f, 0.4f, 0.6f, 0.8f, 0.97f};

    // Set on the scene object.
    engine::Ref<engine::GameObject> loadingGroup;
    engine::Ref<engine::RectTransform> progressContainerTrans;
    engine::Ref<engine::RectTransform> progressImageTrans;
    engine::Ref<engine::SkeletonAnimation> loadingAnim;
    std::string loadingAnimation = "loading";

    std::shared_ptr<engine::AsyncSceneLoad> asy;
    float maxWidth = 0.0f;
    bool waitingForActivateScene = false;
    engine::Vector2 originSizeDelta;
    bool isClick = false;
    engine::RoutineHandle coLoadScene;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadScene(const std::string& sceneName);

private:
    engine::Routine IELoadScene(std::string sceneName);
    void RunStage(size_t stage);
    engine::TweenHandle TweenFill(float width, float seconds);
    void OnSceneStart();
    void OnAnimationComplete(const std::string& animation);
    void PlayLoadingAnimationOnce();

    std::array<bool, 5> stageDone_{};
    bool stageInFlight_ = false;
    engine::TweenHandle stageTween_;
};
