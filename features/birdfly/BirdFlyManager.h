#pragma once
// BirdFlyManager: the bonus bird of the game scene. Every so often, once the tutorial is done, the
// bird crosses the screen at a random height; a tap makes it drop a gift box (BirdFlyBox, from the
// pool "BirdFly") that falls onto the lowest visible board row, opens, and 2 s after its opening
// effect leads to the reward popup ("Popups/SpinRewardPopup") with a reward drawn by weight from
// BirdFlyData. It publishes itself in `instance` when created.
//
// Rules:
// - The countdown "BirdFlyData" + "timer" runs in every state. Start drops a countdown stored by an
//   earlier run and arms birdStartDelay (120 s); its completion is the flight decision. An untapped
//   crossing and a refused start re-arm birdTimeRestart (20 s); an opened box or a spin's chase
//   re-arm birdNewTimeRestart (20 s). A wall clock set back while it runs starts it afresh
//   (ShortCountdown), so the bird is never held back by a clock change.
// - Flight decision: a flight starts when the tutorial is done and no spin result is pending; else
//   the countdown is re-armed. A flight: Flying, side drawn (value >= 0.5: from the right), from
//   (+-rest x, rest y + a draw in [-yRandomPos, yRandomPos]) to the opposite x at its own drawn
//   height, over birdTotalSpeed seconds along a shallow bow (arcHeight above the straight line at
//   the middle), mirrored when flying leftwards, flyingAnim looping, the bird sound on, "BIRD_IS_SHOW".
//   The sound stops once the bird passes the far screen edge. After the crossing the state stays
//   Flying (off screen) until the next flight, so a spin in that time still chases it.
// - Tap (OnChildButtonClick): only while Flying and the shared tap gate is open ("Bird Child"). The
//   landing point is taken (BoardView; without a board, a quarter up the screen), clicking is set,
//   the board stops scrolling (an open tab panel closes first), the reward is drawn (Gold: 600 x the
//   board income, "Nutries"; a power-up: its effect length and "Apply ... in "), tapAnim loops, a box
//   falls from boxSpawnPos, the bird leaves for (end x, tapTargetPosition y) over
//   birdTotalSpeedWhenDied, "TAP_BIRD", the tapped sound, the bird sound off. A second tap on the
//   leaving bird once the gate reopens draws again and drops a second box. With no rewards in the
//   asset the tap is ignored (logged); with no pool the reward popup follows at once instead of a box.
// - OnBoxOpened (the box's opening effect): 2 s later the box goes back to the pool,
//   ResetTimerWhenOpenBox, and the reward popup opens with GetRewardItem; while another popup is up
//   it waits its turn (it is never dropped). ResetTimerWhenOpenBox: the countdown re-armed for
//   birdNewTimeRestart, clicking cleared, Died.
// - DiedBySpin (a spin starts while Flying): the running move stops, the bird leaves as after a tap
//   and, when it is gone, ResetTimerWhenOpenBox.
// - ReceiveRewardValue(xn) (the popup's claim): a power-up reward runs ActivateXn(birdXnValue) with
//   the video, else Activate(false), then StartWaiting; Gold is credited by the popup; AddenSpin
//   grants nothing. Then the board scrolls again unless the move-trees mode is on.
// - Created: the shell's tap gates learn `clicking` (ClickGate) and the spin wheel's bird hooks are
//   answered (SpinCollaborators); both end with this component.

#include <memory>
#include <string>
#include <vector>

#include "board/HookRegistration.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "features/birdfly/BirdFlyData.h"
#include "features/spin/BirdFlyRewardItem.h"
#include "framework/Timer.h"

namespace engine {
class SkeletonAnimation;
class Transform;
}  // namespace engine

class BaseScene;
class BirdFlyBox;

class BirdFlyManager : public engine::Component {
public:
    enum class BirdState { Died = 0, Flying = 1 };

    static inline engine::Ref<BirdFlyManager> instance;
    static constexpr const char* Key = "BirdFlyData";
    static constexpr const char* kPoolName = "BirdFly";
    static constexpr float kGiftDelay = 2.0f;
    static constexpr double kGoldSeconds = 600;

    // Set on the scene object.
    engine::Ref<engine::Transform> birdChildRect;
    engine::Ref<engine::SkeletonAnimation> birdSkeleton;
    std::string flyingAnim = "fly";
    std::string tapAnim = "tap";
    engine::Ref<engine::Transform> tapTargetPosition;
    engine::Ref<engine::Transform> boxSpawnPos;
    float yRandomPos = 300;
    float arcHeight = 0;
    engine::Ref<BaseScene> baseScene;  // where the reward popup opens

    // State.
    std::shared_ptr<Timer> timer;
    BirdFlyData* birdFlyData = nullptr;
    BirdState currentState = BirdState::Died;
    bool clicking = false;
    BirdFlyItem* currentItem = nullptr;
    bool isRight = false;
    engine::Vector3 startFlyPos;
    engine::Vector3 endFlyPos;
    engine::Vector3 originBirdChildPos;
    engine::Vector3 leftScreen;
    engine::Vector3 rightScreen;
    engine::Vector3 smallestNearBottomScreenPos;
    bool stopBackgroundSound = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnChildButtonClick();
    void DiedBySpin();
    BirdFlyRewardItem GetRewardItem() const;
    void ReceiveRewardValue(bool xnValue);
    int RandomItem(const std::vector<int>& weights) const;
    void ResetTimerWhenOpenBox();
    // The box's opening effect has played: the reward follows kGiftDelay seconds later.
    void OnBoxOpened(BirdFlyBox& box);

private:
    void ArmCountdown(int seconds);
    void FlightDecision();
    void StartFlight();
    void CheckSoundEdge();
    BirdFlyItem* DrawReward();
    void FillReward(BirdFlyItem& item) const;
    void FreezeBoard();
    void DropBox();
    void Leave(Callback<> gone);
    void MoveBird(engine::Vector3 from, engine::Vector3 to, float seconds, float bow, Callback<> done);
    void OpenRewardPopup();
    void SetBirdPosition(engine::Vector3 position);
    engine::Vector3 BirdPosition() const;
    engine::Vector3 LandingPoint() const;
    static engine::Routine IEOpenGift(engine::Ref<BirdFlyManager> self, engine::Ref<BirdFlyBox> box);

    engine::TweenHandle move_;
    std::vector<HookRegistration> hooks_;
};
