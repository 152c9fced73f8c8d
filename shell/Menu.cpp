/*
 * Runs the game scene's top bar and the way into and out of tree-moving mode. Entry and exit are
 * chains of relative tweens whose completion callbacks start the next step, so control passes from
 * the tap handlers through ShowMoveControls and HideTabBarForMoveTrees. Three flags keep the
 * chains apart: one holds from the Move tap to the end of the exit, one marks the entry as
 * complete, and one covers the wait until the tab bar starts to leave. Work on the board goes
 * through GameSceneLinks, and widgets are fetched through refs that are tested before use.
 */
#include "shell/Menu.h"

#include <cmath>

#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/render/DrawSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/SoundManager.h"
#include "shell/AdRoutes.h"
#include "shell/Bootstrap.h"
#include "shell/ClickGate.h"
#include "shell/GameSceneLinks.h"
#include "shell/TutorialManager.h"

namespace {

const engine::StaticState::Registration kReset([] { Menu::instance.Reset(); });

// Moves relative to the current place, so each offset used on entry has to be undone by the
// opposite offset on exit. A null object gives an empty handle.
engine::TweenHandle MoveBy(engine::GameObject* object, float dy, float seconds) {
    if (object == nullptr) return {};
    return engine::Tweens::MoveLocal(object->transform(), {0, dy, 0}, seconds).SetRelative();
}

void StopTweens(engine::GameObject* object) {
    if (object != nullptr) engine::Tweens::KillTarget(object->transform());
}

}  // namespace

void Menu::Awake() { instance = this; }

void Menu::Start() {
    OnButtonShow();
    EventDispacher<>::AddListener(EventName::On_Button_Show, Callback<>(*this, &Menu::OnButtonShow));
}

void Menu::OnDestroy() {
    EventDispacher<>::RemoveListener(EventName::On_Button_Show, Callback<>(*this, &Menu::OnButtonShow));
    if (instance.Is(this)) instance.Reset();
}

// Without a TutorialManager both buttons are disabled, the same as when its flag is off.
void Menu::OnButtonShow() {
    const TutorialManager* tutorial = TutorialManager::instance.Get();
    const bool show = tutorial != nullptr && tutorial->TopBannerButtonShow();
    if (engine::Button* button = settingButton.Get()) button->SetInteractable(show);
    if (engine::Button* button = moveTreeButton.Get()) button->SetInteractable(show);
}

void Menu::PlaySoundButtonClick() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButton();
}

void Menu::OnSettingButtonClick() {
    const GameSceneLinks& links = GameSceneLinks::Get();
    if (GameSceneLinks::Ask(links.WaitingToShowRewardPopup) || GameSceneLinks::Ask(links.Spinning)) return;
    // Asked last, so a tap refused by the checks above never reaches the debounce.
    if (!Bootstrap::TryClick("Setting")) return;
    OpenPopup<Popup>(kSettingPopupPath, [](Popup& popup) {
        const GameSceneLinks& opened = GameSceneLinks::Get();
        if (opened.SettingPopupOpened) opened.SettingPopupOpened(popup);
    });
}

void Menu::OnMoveButtonClick() {
    GameSceneLinks& links = GameSceneLinks::Get();
    const Tab* tab = tabBar.Get();
    if (GameSceneLinks::Ask(links.WaitingToShowRewardPopup) || (tab != nullptr && tab->IsAnimated()) ||
        inMoveTreesMode_ || GameSceneLinks::Ask(links.IsMover)) {
        return;
    }
    if (!Bootstrap::TryClick("Move")) return;
    isMovingTreeAnimated_ = true;
    // Set before any tween starts, so a second Move tap during the entry is refused by the check
    // above.
    inMoveTreesMode_ = true;
    entryFinished_ = false;
    GameSceneLinks::Run(links.MoverActivate, "the tree mover");
    StopTweens(topBanner.Get());
    // The lambda holds a ref rather than a bare this, because the menu may be destroyed during the
    // tween.
    MoveBy(topBanner.Get(), kTopBannerOffset, timeAnimMoveTree).OnComplete([self = engine::Ref<Menu>(this)] {
        if (Menu* menu = self.Get()) menu->ShowMoveControls();
    });
    GameSceneLinks::Run(links.ResetDataWhenMove, "the board's drag data");
    GameSceneLinks::Run(links.ResizeToOrigin, "the board's size");
    GameSceneLinks::Run(links.PlantNormal, "the planting highlight");
    GameSceneLinks::Run(links.PlantNormalPlace, "the placing highlight");
    Tab* bar = tabBar.Get();
    // When Close returns true, its callback hides the tab bar after the panel has gone. In the
    // other cases (no bar, nothing open, or Close refused) the callback can't be relied on and the
    // hiding is done directly below.
    const bool closing = bar != nullptr && bar->tabState != Tab::TabState::Hide &&
                         bar->Close(Callback<>(*this, [this] { HideTabBarForMoveTrees(); }));
    if (!closing) HideTabBarForMoveTrees();
}

void Menu::ShowMoveControls() {
    MoveBy(dragAndDropImage.Get(), -kHintOffset, timeAnimMoveTree);
    float banner = AdRoutes::IsBannerShowed() ? AdRoutes::BannerHeight() : 0.0f;
    // The banner's height comes in screen pixels. On a 9:16 screen the tab bar and the board turn it
    // into canvas units; the done button does too, or on a screen under the 1920-pixel reference
    // (the desktop window) it would stay half hidden under the banner.
    const engine::Camera& camera = world().GetSystem<engine::DrawSystem>().camera();
    if (DefaultScreenAspect() && camera.screenHeight() > 0) {
        banner *= engine::Camera::kCanvasReferenceHeight / static_cast<float>(camera.screenHeight());
    }
    // Kept for the exit, because the banner may appear or vanish while the mode is on. A 150-pixel
    // banner on a 720x1280 screen becomes 150 * 1920 / 1280 = 225, so the travel is 463.
    doneButtonTravel_ = kDoneButtonOffset + banner;
    engine::TweenHandle doneMove = MoveBy(doneButton.Get(), doneButtonTravel_, timeAnimMoveTree);
    auto placeBox = [self = engine::Ref<Menu>(this)] {
        Menu* menu = self.Get();
        if (menu == nullptr) return;
        // Set before the null checks, so a missing box button doesn't keep the player from leaving
        // the mode.
        menu->entryFinished_ = true;
        engine::GameObject* box = menu->boxTreeButton.Get();
        const engine::GameObject* done = menu->doneButton.Get();
        if (box == nullptr || done == nullptr) return;
        box->SetActive(true);
        // Read only now, after the done button has arrived, since the box takes its final height
        // and keeps its own x.
        const engine::Vector3 position = box->transform().position();
        box->transform().SetPosition({position.x, done->transform().position().y, 0.0f});
        engine::Tweens::Scale(box->transform(), 1.0f, kBoxButtonSeconds);
    };
    // With no done button the handle is empty, so the last step is run directly. Otherwise
    // entryFinished_ would stay false and OnDoneButtonClick would refuse every tap.
    if (doneMove.IsActive()) {
        doneMove.OnComplete(placeBox);
    } else {
        placeBox();
    }
}

void Menu::HideTabBarForMoveTrees() {
    if (Tab* bar = tabBar.Get()) bar->MoveForMoveTrees(-kTabBarOffset, timeAnimMoveTree);
    SetScrollEnabled(false);
    // Cleared once the slide has been started, not when it ends.
    isMovingTreeAnimated_ = false;
}

void Menu::OnDoneButtonClick() {
    if (ClickGate::IsBirdClicking() || !inMoveTreesMode_ || !entryFinished_) return;
    // Blocks a second Done tap at once, while inMoveTreesMode_ stays true and blocks Move until
    // the banner is back, two tweens later (1 s at the default 0.5 s each).
    entryFinished_ = false;
    GameSceneLinks& links = GameSceneLinks::Get();
    if (Tab* bar = tabBar.Get()) bar->MoveForMoveTrees(0.0f, timeAnimMoveTree);
    MoveBy(dragAndDropImage.Get(), kHintOffset, timeAnimMoveTree).OnComplete([self = engine::Ref<Menu>(this)] {
        Menu* menu = self.Get();
        if (menu == nullptr) return;
        StopTweens(menu->topBanner.Get());
        MoveBy(menu->topBanner.Get(), -kTopBannerOffset, menu->timeAnimMoveTree).OnComplete([self] {
            if (Menu* again = self.Get()) again->inMoveTreesMode_ = false;
        });
        GameSceneLinks::Run(GameSceneLinks::Get().MoverDeactivate, "the tree mover");
    });
    MoveBy(doneButton.Get(), -doneButtonTravel_, timeAnimMoveTree);
    GameSceneLinks::Run(links.ResetWhenEndMoveTree, "the board's move state");
    GameSceneLinks::Run(links.PlantNormalPlace, "the placing highlight");
    if (engine::GameObject* box = boxTreeButton.Get()) {
        // Switched off only after the shrink, so the animation stays visible.
        engine::Tweens::Scale(box->transform(), 0.0f, kBoxButtonSeconds).OnComplete([ref = engine::Ref<engine::GameObject>(box)] {
            if (engine::GameObject* shrunk = ref.Get()) shrunk->SetActive(false);
        });
    }
    SetScrollEnabled(true);
}

void Menu::SetScrollEnabled(bool enabled) {
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetEnabled(enabled);
}

// Scales, rounds to a whole number and scales back, in double. With two digits 0.125 becomes 12.5,
// then 12, then 0.12, while 0.375 gives 0.38.
float Menu::Round(float value, int digits) {
    const double scale = std::pow(10.0, digits);
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

float Menu::CurrentScreenAspect() {
    const engine::Camera& camera = engine::World::Current().GetSystem<engine::DrawSystem>().camera();
    return Round(camera.aspect(), 2);
}

// The exact float comparison works because Round yields the float nearest to 0.56: a 9:16 screen
// is 0.5625, which becomes 56.25, 56 and 0.56.
bool Menu::DefaultScreenAspect() { return CurrentScreenAspect() == 0.56f; }

bool Menu::ScreenLonger() { return CurrentScreenAspect() < 0.56f; }

// Divides the rounded aspect by the unrounded default, so a 9:16 screen gives 0.56 / 0.5625, about
// 0.996 and not 1.
float Menu::AspectPercent() const { return CurrentScreenAspect() / defaultAspect; }
