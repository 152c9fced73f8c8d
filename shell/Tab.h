#pragma once
// Tab: the bottom tab bar. Each of its four buttons (TabButtonClick) slides a panel up over the lower
// board: trees, power-ups, spin wheel, special trees. One panel is open at a time.
//
// Rules:
// - OnClick(state) (from a button): refused while a slide runs. All four icons go inactive and the
//   planting highlights go off; the tree and special-tree lists refresh their rows.
//   From closed (Hide): the show-tab sound, the board's scrolling frozen, the container slides to
//   shownPos in 0.5 s; when it arrives the close button shows, CanClose is set and, while the
//   tutorial runs, the first panel step that may start is started (spin: 7; power-up: 10, 12; tree:
//   2, 14; special: 9). The tree panel sets openTabTreeFirstTime, the others clear it; the spin
//   panel starts a random title animation of the wheel.
//   From another panel: no slide; the click-tab sound, the old panel is switched off and, while the
//   tutorial runs, the tree panel's step 2 or the power-up panel's step 10 starts 0.1 s later.
//   Then tabState = state (the spin wheel is reset) and the panel is switched on.
// - Close(callback): refused (false, nothing called) during a slide, while CanClose is false or
//   while the wheel spins. Icons go inactive; with nothing open it stops there (false). Otherwise it
//   slides the container back in 0.5 s (the board scrolls again once the tutorial is done), then
//   tabState = Hide, the callback runs, the close button hides, the panels go off and the board's
//   drag data resets; it returns true.
// - OnCloseButtonClick: debounced ("Close tab"); Close; a tutorial step showing is hidden.
// - OpenTab(state) runs the OnClick of that state's button, so an open panel closes instead.
// - Banner lift: on "On_Admob_Show" (h, screen pixels) the bar stands h above where it was made, at
//   once; h is converted to canvas units (× 1920 / screen height) only when the screen's aspect
//   rounds to 0.56, otherwise it is used as it is. On "On_Admob_Hide" it tweens back in 0.5 s.
// - Move-trees mode: MoveForMoveTrees(offset, seconds) puts the bar `offset` below its banner
//   position; banner moves meanwhile keep the offset, so leaving the mode returns the bar exactly.
// - CanClose starts true; entryPos starts at the bar's own position.
// - ContainerPos and BugTutorialPos are the world positions of the two anchors.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/Callback.h"

class TabButtonClick;

class Tab : public engine::Component {
public:
    enum class TabState : int { Tree = 0, PowerUp = 1, Spin = 2, SpecialTree = 3, Hide = 4 };

    static inline engine::Ref<Tab> instance;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kTutorialDelaySeconds = 0.1f;

    TabState tabState = TabState::Hide;
    engine::Ref<engine::GameObject> treeTabObj;
    engine::Ref<engine::GameObject> powerUpTabObj;
    engine::Ref<engine::GameObject> spinTabObj;
    engine::Ref<engine::GameObject> specialTreeTabObj;
    engine::Ref<TabButtonClick> treeButton;
    engine::Ref<TabButtonClick> powerUpButton;
    engine::Ref<TabButtonClick> spinButton;
    engine::Ref<TabButtonClick> specialTreeButton;
    std::vector<engine::Ref<TabButtonClick>> tabButtons;
    engine::Ref<engine::RectTransform> containerRect;
    engine::Vector2 shownPos{0, 1100};
    engine::Vector2 originPos;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Transform> anchorsUpgradePos;
    engine::Ref<engine::Transform> anchorsShowBugTutorialPos;
    engine::Vector2 anchoredPositionOrigin;
    engine::Vector2 entryPos;

    bool IsAnimated() const { return isAnimated_; }
    bool CanClose() const { return canClose_; }
    void SetCanClose(bool value) { canClose_ = value; }
    bool OpenTabTreeFirstTime() const { return openTabTreeFirstTime_; }
    void SetOpenTabTreeFirstTime(bool value) { openTabTreeFirstTime_ = value; }

    void OnClick(TabState newState);
    bool Close(Callback<> completedCallback = {});
    void OnCloseButtonClick();
    void OpenTab(TabState tab);

    engine::Vector3 ContainerPos() const;
    engine::Vector3 BugTutorialPos() const;

    void ResizeTabWithBanner(float bannerSizeY);
    void ResetToOrigin();
    void MoveForMoveTrees(float offsetY, float seconds);

    void HideAllTab();
    void DeActivateSprite();
    void PlaySoundShowTab();
    void PlaySoundClickTab();
    void PlaySoundButtonClose();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::GameObject* PanelOf(TabState state) const;
    engine::RectTransform* BarRect() const;
    void SlideIn(TabState newState);
    void OnSlideInCompleted(TabState opened);
    void OnSlideOutCompleted(const Callback<>& completedCallback);
    void SwitchFrom(TabState previous, TabState newState);
    void PlaceBar(float seconds);
    engine::Routine IEHidePanelsAtEndOfFrame();

    bool isAnimated_ = false;
    bool canClose_ = true;
    bool openTabTreeFirstTime_ = false;
    engine::Vector2 barBase_;       // where the banner puts the bar
    float moveTreesOffsetY_ = 0.0f;  // the move-trees mode's offset on top of it
};
