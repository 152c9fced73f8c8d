/*
 * Drives one scene load from two sides that meet in waitingForActivateScene. The routine
 * IELoadScene polls the load each frame and lets RunStage tween the bar; the last stage's tween
 * sets the flag. The animation's completion handler then reads the flag and either releases the
 * scene or plays another pass. The new scene's start event ends the load in OnSceneStart, which
 * hides the overlay and sets isClick again.
 */
#include "shell/LoadingScene.h"

#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/Callback.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"

namespace {
const engine::StaticState::Registration kReset([] { LoadingScene::instance.Reset(); });
}

void LoadingScene::Awake() {
    if (!instance) {
        instance = this;
        world().DontDestroyOnLoad(gameObject());
    } else if (!instance.Is(this)) {
        world().Destroy(gameObject());
    }
}

void LoadingScene::Start() {
    EventDispacher<>::AddListener(EventName::ON_SCENE_START, Callback<>(*this, &LoadingScene::OnSceneStart));
    if (engine::SkeletonAnimation* anim = loadingAnim.Get()) {
        // The handler holds a Ref and resolves it on each call, so it does nothing once the
        // overlay is gone. The tween callbacks below do the same.
        anim->onComplete = [self = engine::Ref<LoadingScene>(this)](const std::string& animation) {
            if (LoadingScene* loader = self.Get()) loader->OnAnimationComplete(animation);
        };
    }
    // Measured once, and each bar width is a fraction of it. Without a frame it stays 0 and the
    // stages would tween to width 0.
    if (engine::RectTransform* frame = progressContainerTrans.Get()) maxWidth = frame->rect().width;
    if (engine::RectTransform* fill = progressImageTrans.Get()) originSizeDelta = fill->sizeDelta();
}

void LoadingScene::OnDestroy() {
    EventDispacher<>::RemoveListener(EventName::ON_SCENE_START, Callback<>(*this, &LoadingScene::OnSceneStart));
    if (engine::SkeletonAnimation* anim = loadingAnim.Get()) anim->onComplete = nullptr;
    if (instance.Is(this)) instance.Reset();
}

void LoadingScene::LoadScene(const std::string& sceneName) {
    // The old routine must stop first, or two loops would share the same stage flags and bar.
    StopRoutine(coLoadScene);
    coLoadScene = StartRoutine(IELoadScene(sceneName));
}

void LoadingScene::PlayLoadingAnimationOnce() {
    if (engine::SkeletonAnimation* anim = loadingAnim.Get()) anim->SetAnimation(0, loadingAnimation, false);
}

// Takes the name by value because the coroutine outlives the call, and a reference could dangle
// after the first co_await.
engine::Routine LoadingScene::IELoadScene(std::string sceneName) {
    PlayLoadingAnimationOnce();
    // A flag left set by an earlier load would release the new scene at the next pass end, before
    // its bar had filled.
    waitingForActivateScene = false;
    if (engine::GameObject* group = loadingGroup.Get()) group->SetActive(true);
    asy = world().scenes().LoadSceneAsync(sceneName);
    if (!asy) co_return;  // unknown scene: the scene manager has logged it
    asy->SetAllowSceneActivation(false);
    stageDone_.fill(false);
    stageInFlight_ = false;
    stageTween_.Kill();
    // A local owner keeps this loop on its own load object even if asy is later replaced.
    const std::shared_ptr<engine::AsyncSceneLoad> load = asy;
    while (!load->isDone() && !load->isCancelled()) {
        const float progress = load->progress();
        // Searches from the highest threshold down and runs only the first one reached. A progress
        // of 0.65 picks index 2 (0.6), and indexes 0 and 1 are passed over.
        for (size_t stage = kStageProgress.size(); stage-- > 0;) {
            if (progress >= kStageProgress[stage]) {
                RunStage(stage);
                break;
            }
        }
        co_await engine::NextFrame();
    }
}

void LoadingScene::RunStage(size_t stage) {
    if (stageDone_[stage]) return;
    const bool lastStage = stage + 1 == kStageProgress.size();
    // Returns without marking the stage done, so the loop tries again next frame, by which time
    // the progress may pick a higher stage.
    if (!lastStage && stageInFlight_) return;
    const bool previousRan = stage == 0 || stageDone_[stage - 1];
    // A jump gets more time so that the bar keeps its pace. If index 2 runs without index 1, it
    // takes 0.4 * 3 = 1.2 s to reach 60 %.
    const float seconds = previousRan ? kStageSeconds : kStageSeconds * static_cast<float>(stage + 1);
    stageDone_[stage] = true;
    const engine::Ref<LoadingScene> self(this);
    if (lastStage) {
        stageTween_.Kill();
        stageInFlight_ = false;
        // With a maxWidth of 400 the fill goes to 388.
        TweenFill(kStageWidth[stage] * maxWidth, seconds).OnComplete([self] {
            if (LoadingScene* loader = self.Get()) loader->waitingForActivateScene = true;
        });
        return;
    }
    stageInFlight_ = true;
    stageTween_ = TweenFill(kStageWidth[stage] * maxWidth, seconds).OnComplete([self] {
        if (LoadingScene* loader = self.Get()) loader->stageInFlight_ = false;
    });
}

engine::TweenHandle LoadingScene::TweenFill(float width, float seconds) {
    engine::RectTransform* fill = progressImageTrans.Get();
    if (fill == nullptr) return {};
    return engine::UiTweens::SizeDelta(*fill, engine::Axis::Horizontal, width, seconds);
}

void LoadingScene::OnAnimationComplete(const std::string& animation) {
    if (animation != loadingAnimation) return;
    if (waitingForActivateScene) {
        // Used up here, so one filled bar releases one scene.
        waitingForActivateScene = false;
        if (asy) asy->SetAllowSceneActivation(true);
    } else {
        PlayLoadingAnimationOnce();
    }
}

void LoadingScene::OnSceneStart() {
    const engine::Ref<LoadingScene> self(this);
    TweenFill(maxWidth, kFinishSeconds).OnComplete([self] {
        LoadingScene* loader = self.Get();
        if (loader == nullptr) return;
        // Stopped before the bar is reset, so the loop cannot start another stage tween on it.
        loader->StopRoutine(loader->coLoadScene);
        if (engine::RectTransform* fill = loader->progressImageTrans.Get()) {
            engine::Tweens::KillTarget(*fill);
            const engine::RectTransform* frame = loader->progressContainerTrans.Get();
            const float height = frame != nullptr ? frame->rect().height : fill->rect().height;
            fill->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, 0.0f);
            fill->SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
        }
        if (engine::GameObject* group = loader->loadingGroup.Get()) group->SetActive(false);
        loader->isClick = true;
    });
}
