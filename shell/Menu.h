#pragma once
// Menu: the game scene's HUD. It owns the top banner with the settings and move-trees buttons, opens
// feature popups through the scene's popup stack, plays the move-trees mode's entry and exit, holds
// what other parts share (the coin counter reward coins fly to) and answers the screen-aspect
// questions of the banner lift.
//
// Rules:
// - The two top buttons are interactable exactly when the tutorial's top-banner flag is set (at
//   start and on every "On_Button_Show").
// - OnSettingButtonClick: refused while a spin reward waits, while the wheel spins or while the tap
//   debounce is closed; debounced ("Setting"); opens "Popups/SettingPopup".
// - OnMoveButtonClick (entering the mode; every move is a relative tween of timeAnimMoveTree, 0.5 s):
//   refused while a spin reward waits, while the tab bar slides, while the mode is on or changing,
//   or while the debounce is closed; debounced ("Move"). The tree mover goes on; the top banner goes
//   up 200, then the drag-and-drop hint down 150 and the done button up 238 (+ the banner height
//   while a banner shows, in canvas units on a 9:16 screen like the tab bar's lift), then the tree
//   box button appears beside it (scale 1 in 0.2 s). The board's drag data and size reset, the
//   planting highlights go off. An open panel slides down first; then (or at once when nothing is
//   open, or when the panel refuses to close) the tab bar goes 500 down and the board stops scrolling.
// - OnDoneButtonClick (leaving): refused while the bird is tapped and until the entry has finished.
//   The tab bar comes back; the hint goes up 150, then the top banner comes down 200 and the tree
//   mover goes off; the done button goes back by exactly the distance it came; the board's move state
//   ends, the placing highlight goes off, the box button shrinks away and the board scrolls again.
// - The box button is switched off while it is shrunk away (a control scaled to nothing must catch
//   no taps); the scene starts it switched off.
// - CurrentScreenAspect: the camera's width / height, Round(…, 2). DefaultScreenAspect: that is
//   0.56. ScreenLonger: below 0.56. AspectPercent: aspect / defaultAspect.
// - Round(value, digits): to `digits` decimals, an exact half going to the even neighbour.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shell/BaseScene.h"
#include "shell/Tab.h"

class Menu : public engine::Component {
public:
    static inline engine::Ref<Menu> instance;
    static constexpr const char* kSettingPopupPath = "Popups/SettingPopup";
    static constexpr float kTopBannerOffset = 200.0f;
    static constexpr float kHintOffset = 150.0f;
    static constexpr float kDoneButtonOffset = 238.0f;
    static constexpr float kTabBarOffset = 500.0f;
    static constexpr float kBoxButtonSeconds = 0.2f;

    engine::Ref<BaseScene> baseScene;
    engine::Ref<engine::GameObject> topBanner;
    engine::Ref<engine::Button> settingButton;
    engine::Ref<engine::Button> moveTreeButton;
    engine::Ref<Tab> tabBar;
    engine::Ref<engine::GameObject> doneButton;
    engine::Ref<engine::GameObject> dragAndDropImage;
    engine::Ref<engine::GameObject> boxTreeButton;
    engine::Ref<engine::ScrollRect> scrollRect;  // the board's scroll view
    engine::Ref<engine::GameObject> coinFlyTargetObject;
    engine::Ref<engine::Text> coinFlyTargetText;
    float timeAnimMoveTree = 0.5f;
    float defaultAspect = 0.5625f;

    bool IsMovingTreeAnimated() const { return isMovingTreeAnimated_; }
    bool IsInMoveTreesMode() const { return inMoveTreesMode_; }

    template <class T>
    bool OpenPopup(const std::string& path, Callback<T&> onOpened = {}, bool darkenBackground = true) {
        BaseScene* scene = baseScene.Get();
        return scene != nullptr && scene->OpenPopup<T>(path, std::move(onOpened), darkenBackground);
    }

    void OnSettingButtonClick();
    void OnMoveButtonClick();
    void OnDoneButtonClick();
    void PlaySoundButtonClick();
    void OnButtonShow();

    static float CurrentScreenAspect();
    static bool DefaultScreenAspect();
    static bool ScreenLonger();
    float AspectPercent() const;
    static float Round(float value, int digits);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowMoveControls();
    void HideTabBarForMoveTrees();
    void SetScrollEnabled(bool enabled);

    bool isMovingTreeAnimated_ = false;
    bool inMoveTreesMode_ = false;   // from the Move tap until the exit has finished
    bool entryFinished_ = false;     // the entry's controls are all in place
    float doneButtonTravel_ = 0.0f;  // how far the done button came in, to go back exactly
};
