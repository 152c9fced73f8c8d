/*
 * Drives the bottom panels as a small state machine: tabState names the open panel, and
 * isAnimated_ locks out opening and closing while the container slides. A button click enters
 * through OnClick, which slides the container in from Hide or swaps panels in place; Close slides
 * it back. The end of a slide runs in a tween callback that releases the lock and does what had to
 * wait, such as starting a tutorial step or switching panels off. The bar's own position is
 * handled apart from this: the banner and the move-trees mode each set one part, and PlaceBar adds
 * them.
 */
#include "shell/Tab.h"

#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/SoundManager.h"
#include "framework/TaskUtil.h"
#include "shell/Bootstrap.h"
#include "shell/GameSceneLinks.h"
#include "shell/Menu.h"
#include "shell/TabButtonClick.h"
#include "shell/TutorialManager.h"

namespace {

const engine::StaticState::Registration kReset([] { Tab::instance.Reset(); });

// Doubles as the null check for its callers: after a true answer they dereference
// TutorialManager::instance without testing it again.
bool TutorialRunning() {
    const TutorialManager* tutorial = TutorialManager::instance.Get();
    return tutorial != nullptr && !tutorial->TutorialDone();
}

struct StepTry {
    TutorialType type;
    bool ignoreCurrentTutorial;
};

// The steps a panel tries when it has slid in, first that may start wins.
std::vector<StepTry> StepsOnSlideIn(Tab::TabState panel) {
    switch (panel) {
        case Tab::TabState::Spin: return {{TutorialType::TapHereToSpin, false}};
        case Tab::TabState::PowerUp: return {{TutorialType::TapToActiveBooster, true}, {TutorialType::UpgradeBooster, true}};
        case Tab::TabState::Tree: return {{TutorialType::TapHereToPlant, false}, {TutorialType::TapToUpgradeTree, true}};
        case Tab::TabState::SpecialTree: return {{TutorialType::SpecialPlantDescription, false}};
        // With no default case, a compiler that checks enum switches can report a state added
        // later.
        case Tab::TabState::Hide: break;
    }
    return {};
}

}  // namespace

// The position read here is the zero point: ResizeTabWithBanner adds its lift to it and
// ResetToOrigin returns to it, so it must be read before either has moved the bar.
void Tab::Awake() {
    instance = this;
    if (engine::RectTransform* bar = BarRect()) anchoredPositionOrigin = bar->anchoredPosition();
    entryPos = anchoredPositionOrigin;
    barBase_ = anchoredPositionOrigin;
}

void Tab::Start() {
    // Each listener has its counterpart in OnDestroy, built from the same object and method; a
    // change to one needs the same change to the other.
    EventDispacher<float>::AddListener(EventName::On_Admob_Show, Callback<float>(*this, &Tab::ResizeTabWithBanner));
    EventDispacher<>::AddListener(EventName::On_Admob_Hide, Callback<>(*this, &Tab::ResetToOrigin));
    tabState = TabState::Hide;
    isAnimated_ = false;
    // Close slides back to this position, so the container must stand at its closed place when
    // Start runs.
    if (engine::RectTransform* container = containerRect.Get()) originPos = container->anchoredPosition();
    // Whatever the list held is replaced by the buttons found under this object; OpenTab and
    // DeActivateSprite work from it.
    tabButtons.clear();
    for (TabButtonClick* button : gameObject().GetComponentsInChildren<TabButtonClick>(true)) tabButtons.emplace_back(button);
    StartRoutine(IEHidePanelsAtEndOfFrame());
}

void Tab::OnDestroy() {
    EventDispacher<float>::RemoveListener(EventName::On_Admob_Show, Callback<float>(*this, &Tab::ResizeTabWithBanner));
    EventDispacher<>::RemoveListener(EventName::On_Admob_Hide, Callback<>(*this, &Tab::ResetToOrigin));
    // A later Tab may have taken over the instance in its Awake, so only the registered one clears
    // it.
    if (instance.Is(this)) instance.Reset();
}

engine::Routine Tab::IEHidePanelsAtEndOfFrame() {
    co_await engine::EndOfFrame();
    HideAllTab();
}

engine::RectTransform* Tab::BarRect() const { return dynamic_cast<engine::RectTransform*>(&transform()); }

// Null for Hide and for a panel that is not set, so callers test the result.
engine::GameObject* Tab::PanelOf(TabState state) const {
    switch (state) {
        case TabState::Tree: return treeTabObj.Get();
        case TabState::PowerUp: return powerUpTabObj.Get();
        case TabState::Spin: return spinTabObj.Get();
        case TabState::SpecialTree: return specialTreeTabObj.Get();
        case TabState::Hide: break;
    }
    return nullptr;
}

void Tab::OnClick(TabState newState) {
    // Hide is refused because closing goes through Close. The state already open is not refused:
    // TabButtonClick turns that click into a close before it gets here.
    if (isAnimated_ || newState == TabState::Hide) return;
    GameSceneLinks& links = GameSceneLinks::Get();
    DeActivateSprite();
    GameSceneLinks::Run(links.PlantNormal, "the planting highlight");
    GameSceneLinks::Run(links.PlantNormalPlace, "the placing highlight");
    if (newState == TabState::SpecialTree) GameSceneLinks::Run(links.SpecialTreeListRefresh, "the special-tree list");
    if (newState == TabState::Tree) GameSceneLinks::Run(links.TreeListRefresh, "the tree list");
    const TabState previous = tabState;
    if (previous == TabState::Hide) {
        SlideIn(newState);
    } else {
        SwitchFrom(previous, newState);
    }
    // Set while the container may still be sliding, so tabState alone does not tell that the panel
    // has arrived; IsAnimated does.
    tabState = newState;
    if (newState == TabState::Spin) GameSceneLinks::Run(links.SpinResetWheel, "the spin wheel");
    if (engine::GameObject* panel = PanelOf(newState)) panel->SetActive(true);
}

void Tab::SlideIn(TabState newState) {
    GameSceneLinks& links = GameSceneLinks::Get();
    PlaySoundShowTab();
    GameSceneLinks::Run(links.DisableScrollRect, "the board's scrolling");
    isAnimated_ = true;
    if (newState == TabState::Tree) {
        openTabTreeFirstTime_ = true;
        // This link is called directly because it takes an argument, so it is tested for being set
        // first.
        if (links.TreeListScrollEnabled) links.TreeListScrollEnabled(!TutorialRunning());
    } else {
        openTabTreeFirstTime_ = false;
        if (newState == TabState::Spin) GameSceneLinks::Run(links.SpinRandomTittleAnim, "the spin title");
    }
    engine::RectTransform* container = containerRect.Get();
    // With nothing to slide, completion runs at once, before OnClick has set tabState;
    // OnSlideInCompleted must therefore use its argument and not tabState.
    if (container == nullptr) {
        OnSlideInCompleted(newState);
        return;
    }
    // The tween may finish after the bar is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::UiTweens::MoveAnchored(*container, shownPos, kSlideSeconds)
        .OnComplete([self = engine::Ref<Tab>(this), newState] {
            if (Tab* tab = self.Get()) tab->OnSlideInCompleted(newState);
        });
}

void Tab::OnSlideInCompleted(TabState opened) {
    isAnimated_ = false;
    if (engine::GameObject* close = closeButton.Get()) close->SetActive(true);
    // Raised at the end of every slide in, which undoes an earlier SetCanClose(false). It stands
    // before the tutorial step, so a step that forbids closing has the last word.
    canClose_ = true;
    if (!TutorialRunning()) return;
    TutorialManager& tutorial = *TutorialManager::instance.Get();
    // At most one step starts: for power-ups UpgradeBooster is asked only when TapToActiveBooster
    // is refused.
    for (const StepTry& step : StepsOnSlideIn(opened)) {
        if (tutorial.CanActivate(step.type, step.ignoreCurrentTutorial, false)) {
            tutorial.Activate(step.type);
            return;
        }
    }
}

void Tab::SwitchFrom(TabState previous, TabState newState) {
    PlaySoundClickTab();
    if (engine::GameObject* panel = PanelOf(previous)) panel->SetActive(false);
    if (!TutorialRunning()) return;
    TutorialManager& tutorial = *TutorialManager::instance.Get();
    TutorialType delayed = TutorialType::None;
    // Narrower than StepsOnSlideIn: a swap considers only the first step of the trees and
    // power-ups, and nothing for the other panels.
    if (newState == TabState::Tree) {
        if (tutorial.CanActivate(TutorialType::TapHereToPlant, false, false)) delayed = TutorialType::TapHereToPlant;
    } else if (newState == TabState::PowerUp) {
        if (tutorial.CanActivate(TutorialType::TapToActiveBooster, true, false)) delayed = TutorialType::TapToActiveBooster;
    }
    if (delayed == TutorialType::None) return;
    // The step was chosen above and is not checked again when the delay ends. The delay runs on
    // the tutorial manager, and the Ref covers the manager being gone by then.
    TaskUtil::Schedule(tutorial, [host = engine::Ref<TutorialManager>(tutorial), delayed] {
        if (TutorialManager* manager = host.Get()) manager->Activate(delayed);
    }, kTutorialDelaySeconds);
}

bool Tab::Close(Callback<> completedCallback) {
    // A refusal here leaves everything untouched, while the false for Hide below comes after the
    // icons have gone inactive.
    if (isAnimated_ || !canClose_ || GameSceneLinks::Ask(GameSceneLinks::Get().Spinning)) return false;
    DeActivateSprite();
    if (tabState == TabState::Hide) return false;
    isAnimated_ = true;
    if (tabState == TabState::Tree) openTabTreeFirstTime_ = false;
    if (!TutorialRunning()) GameSceneLinks::Run(GameSceneLinks::Get().EnableScrollRect, "the board's scrolling");
    engine::RectTransform* container = containerRect.Get();
    // Without a container the callback has already run when Close returns; otherwise it runs when
    // the slide ends. Callers must cope with both orders.
    if (container == nullptr) {
        OnSlideOutCompleted(completedCallback);
        return true;
    }
    engine::UiTweens::MoveAnchored(*container, originPos, kSlideSeconds)
        .OnComplete([self = engine::Ref<Tab>(this), completedCallback] {
            if (Tab* tab = self.Get()) tab->OnSlideOutCompleted(completedCallback);
        });
    return true;
}

void Tab::OnSlideOutCompleted(const Callback<>& completedCallback) {
    tabState = TabState::Hide;
    isAnimated_ = false;
    // The state and the lock are already reset, so the callback sees a closed bar. The panels go
    // off after it, so it must not open one itself.
    completedCallback();
    if (engine::GameObject* close = closeButton.Get()) close->SetActive(false);
    HideAllTab();
    GameSceneLinks::Run(GameSceneLinks::Get().ResetDataWhenMove, "the board's drag data");
}

void Tab::OnCloseButtonClick() {
    if (!Bootstrap::TryClick("Close tab")) return;
    Close();
    TutorialManager* tutorial = TutorialManager::instance.Get();
    if (tutorial != nullptr && tutorial->TutorialShow() && !tutorial->TutorialDone()) {
        tutorial->Hide(tutorial->CurrentTutorialType());
    }
}

// Goes through the button, so its guards, icon and badge apply as for a real click. A state that
// no button carries does nothing.
void Tab::OpenTab(TabState tab) {
    for (const engine::Ref<TabButtonClick>& ref : tabButtons) {
        TabButtonClick* button = ref.Get();
        if (button != nullptr && button->state == tab) {
            button->OnClick();
            return;
        }
    }
}

engine::Vector3 Tab::ContainerPos() const {
    const engine::Transform* anchor = anchorsUpgradePos.Get();
    return anchor != nullptr ? anchor->position() : engine::Vector3{};
}

engine::Vector3 Tab::BugTutorialPos() const {
    const engine::Transform* anchor = anchorsShowBugTutorialPos.Get();
    return anchor != nullptr ? anchor->position() : engine::Vector3{};
}

void Tab::ResizeTabWithBanner(float bannerSizeY) {
    float lift = bannerSizeY;
    if (Menu::DefaultScreenAspect()) {
        const engine::Camera& camera = world().GetSystem<engine::DrawSystem>().camera();
        // On a 1280 pixel high screen a banner of 100 pixels gives 100 × 1920 / 1280 = 150 canvas
        // units.
        lift = bannerSizeY * engine::Camera::kCanvasReferenceHeight / static_cast<float>(camera.screenHeight());
    }
    entryPos = anchoredPositionOrigin;
    // The lift is added to the origin, not to the current place, so a second banner event replaces
    // the first instead of adding to it.
    barBase_ = {anchoredPositionOrigin.x, anchoredPositionOrigin.y + lift};
    PlaceBar(0.0f);
}

void Tab::ResetToOrigin() {
    // Drops the banner's part only; PlaceBar still adds the move-trees offset.
    barBase_ = entryPos;
    PlaceBar(kSlideSeconds);
}

void Tab::MoveForMoveTrees(float offsetY, float seconds) {
    // Replaces the earlier offset, and 0 ends the mode. It is added with its sign: the banner lift
    // raises y, so a negative offset lowers the bar.
    moveTreesOffsetY_ = offsetY;
    PlaceBar(seconds);
}

void Tab::PlaceBar(float seconds) {
    engine::RectTransform* bar = BarRect();
    if (bar == nullptr) return;
    // A move still running would go on writing its old course over the new position. With a lift
    // of 150 and an offset of -400 the target is 250 below the origin.
    engine::Tweens::KillTarget(*bar);
    const engine::Vector2 target{barBase_.x, barBase_.y + moveTreesOffsetY_};
    if (seconds <= 0.0f) {
        bar->SetAnchoredPosition(target);
    } else {
        engine::UiTweens::MoveAnchored(*bar, target, seconds);
    }
}

// Switches the panel objects only; tabState is left to the caller.
void Tab::HideAllTab() {
    for (TabState state : {TabState::Tree, TabState::PowerUp, TabState::Spin, TabState::SpecialTree}) {
        if (engine::GameObject* panel = PanelOf(state)) panel->SetActive(false);
    }
}

void Tab::DeActivateSprite() {
    for (const engine::Ref<TabButtonClick>& ref : tabButtons) {
        if (TabButtonClick* button = ref.Get()) button->DeactivateSprite();
    }
}

void Tab::PlaySoundShowTab() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundShowTab();
}

void Tab::PlaySoundClickTab() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundClickTab();
}

void Tab::PlaySoundButtonClose() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButton();
}
