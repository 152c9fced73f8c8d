#pragma once
// X2BoosterManager: the timed x2 offer of the game scene. From time to time, after the tutorial and
// while no power-up effect runs, a badge slides in at 85 % of the screen's height with a countdown;
// a tap draws one power-up by weight from X2BoosterData and opens "Popups/X2BoosterPopup", where a
// watched video runs that power-up for twice its effect time and starts its recharge. It publishes
// itself in `instance` when created.
//
// Rules:
// - The countdown "X2BoosterData" + "timer" always runs. Start drops one stored by an earlier run
//   and arms x2BoosterStartDelay (120 s); its completion is the offer's step:
//   - Show: the badge slides to hidingPos (0.5 s), Died, re-armed for x2BoosterTimeRestart.
//   - Died, with the tutorial done, no spin result pending, no power-up effect running and at least
//     one offer in the asset: the badge slides to showingPos (0.5 s), Show, re-armed for
//     x2BoosterTimeRestart with the countdown text on every tick ("{0:D2}:{1:D2}", minutes and
//     seconds of Timer::GetTimeLeft: 00:20 down to 00:01).
//   - Died otherwise (refused): re-armed for x2BoosterTimeRestart.
//   A wall clock set back while it runs starts the same countdown afresh (ShortCountdown), so the
//   badge never stays on screen, nor away, for as long as the clock went back.
// - Tap (OnX2BoosterButtonClick): ignored while the bird is being tapped, while Died, while a spin
//   result is pending or while the shared tap gate is closed; else the gate closes ("Level up"),
//   currentItem is drawn, the popup opens (X2BoosterPopup::OnOpen), the badge hides, Died, and the
//   countdown is re-armed for x2BoosterNewTimeRestart. A popup request dropped because another
//   popup is up grants nothing: nothing was offered yet.
// - ReceivedReward (the popup, after a watched video): the drawn power-up's ActivateXn(2), then
//   StartWaiting. The drawn item stays until the next tap.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "features/x2offer/X2BoosterData.h"
#include "framework/Timer.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class BaseScene;

class X2BoosterManager : public engine::Component {
public:
    enum class X2BoosterState { Died = 0, Show = 1 };

    static inline engine::Ref<X2BoosterManager> instance;
    static constexpr const char* Key = "X2BoosterData";
    static constexpr const char* kPopupPath = "Popups/X2BoosterPopup";
    static constexpr float kSlideSeconds = 0.5f;

    // Set on the scene object.
    engine::Ref<engine::Transform> imageRect;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Transform> showingPos;
    engine::Ref<engine::Transform> hidingPos;
    engine::Ref<BaseScene> baseScene;  // where the popup opens (the menu's scene when unset)

    // State.
    std::shared_ptr<Timer> timer;
    X2BoosterData* x2BoosterData = nullptr;
    const X2BoosterItem* currentItem = nullptr;
    X2BoosterState currentState = X2BoosterState::Died;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnX2BoosterButtonClick();
    void OnPlaySoundTapToButton();
    void ReceivedReward();
    int RandomItem(const std::vector<int>& weights) const;

private:
    void ArmCountdown(int seconds, bool showCountdown);
    void OfferStep();
    bool MayShow() const;
    void ShowCountdown();
    void Slide(const engine::Ref<engine::Transform>& to);
    const X2BoosterItem* DrawItem();

    engine::TweenHandle slide_;
};
