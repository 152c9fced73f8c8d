// The bonus bird: when it flies and when its countdown is re-armed, what a tap draws and drops, the
// box's fall and opening, the reward popup, the spin's chase, the grant, and the wall clock's tricks.

#include <string>

#include <gtest/gtest.h>

#include "board/BoardManager.h"
#include "board/TreeManager.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/time/WallTime.h"
#include "features/spin/SpinCollaborators.h"
#include "shell/Bootstrap.h"
#include "shell/ClickGate.h"
#include "tests/features/birdfly/BirdFlyFixture.h"

namespace {

using bird_test::BirdFixture;
using State = BirdFlyManager::BirdState;

// These tests play the whole life of a bonus flight on the fixture's scene, from the armed
// countdown through the tap, the box and the popup to the claim. Build must come first, since it
// creates the bird, the pool and the timer the other helpers read. Play moves wall clock and game
// time together and so runs countdowns down, while StepSeconds is used for movement, animation and
// waits. The last test builds a bare manager of its own for each case, because stored countdowns
// must be in the prefs before the manager starts.
class BirdTest : public BirdFixture {
protected:
    int scrollReleased = 0;
    float BirdX() const { return bird->birdChildRect->position().x; }
    // Gives the first live box among the active copies of the pool's one option, or null when none
    // is out. The pool itself must exist, as its pointer is not checked.
    BirdFlyBox* FallingBox() const {
        Pool* pool = ObjectPoolManager::instance->FindPool(BirdFlyManager::kPoolName);
        for (const auto& copy : pool->_PoolOptions[0].active) {
            if (engine::GameObject* object = copy.Get()) return object->GetComponent<BirdFlyBox>();
        }
        return nullptr;
    }
    // A quarter of the way up the view, worked out from the camera so that the expected landing
    // point follows the screen size.
    float LandingY() { return test.world().GetSystem<engine::DrawSystem>().camera().ViewportToWorld({0.5f, 0.25f}).y; }
};

// Both refusals are met in turn, the tutorial first and then the waiting spin result, and each
// must arm a new countdown or the bird would never come again.
TEST_F(BirdTest, TheFirstFlightComesAfterTheStartDelayOnlyOnceTheTutorialIsDoneAndNoSpinResultWaits) {
    Build(false);
    bool spinPending = false;
    GameSceneLinks::Get().WaitingToShowRewardPopup = [&spinPending] { return spinPending; };
    // CountdownSpan is the length the timer was armed with, not what is left, so it stays exact
    // however many seconds have run since.
    EXPECT_NEAR(CountdownSpan(), 120, 1e-9);
    Play(119);
    EXPECT_EQ(bird->currentState, State::Died);
    // 119 + 2 = 121 s is past the 120 s delay, so Died now means a refused start and not one that
    // is still to come.
    Play(2);
    EXPECT_EQ(bird->currentState, State::Died) << "the tutorial is not done: refused";
    EXPECT_NEAR(CountdownSpan(), 20, 1e-9) << "a refused start retries after birdTimeRestart";

    TutorialManager::instance->SetTutorialDone(true);
    spinPending = true;
    Play(21);
    EXPECT_EQ(bird->currentState, State::Died) << "a spin result waits: refused again";
    EXPECT_NEAR(CountdownSpan(), 20, 1e-9);
    spinPending = false;
    Play(21);
    EXPECT_EQ(bird->currentState, State::Flying);
    EXPECT_FALSE(bird->timer->isActive) << "no countdown while the bird crosses";
}

// The side the bird starts from is left open: the checks take the sign of startFlyPos.x and expect
// the end at its mirror image, so 7 must end at -7 and -7 at 7.
TEST_F(BirdTest, AnUntappedCrossingEndsBeyondTheFarEdgeWithItsSoundOffAndRearmsTwentySeconds) {
    Build();
    Play(121);
    ASSERT_EQ(bird->currentState, State::Flying);
    const float start = bird->startFlyPos.x;
    EXPECT_FLOAT_EQ(std::abs(start), 7.0f);
    EXPECT_FLOAT_EQ(bird->endFlyPos.x, -start);
    EXPECT_LE(std::abs(bird->startFlyPos.y - bird->originBirdChildPos.y), 1.5f);
    EXPECT_FLOAT_EQ(bird->originBirdChildPos.y, 9.6f * 0.5f) << "the bird rests at 75 % of the screen's height";
    test.StepSeconds(3.5);
    EXPECT_LT(std::abs(BirdX()), 7.0f) << "under way";
    EXPECT_FALSE(bird->timer->isActive);
    test.StepSeconds(3.6);
    EXPECT_FLOAT_EQ(BirdX(), -start);
    EXPECT_TRUE(bird->stopBackgroundSound) << "past the far edge the bird sound stops";
    EXPECT_EQ(bird->currentState, State::Flying) << "off screen, but still Flying until the next flight";
    EXPECT_NEAR(CountdownSpan(), 20, 1e-9);
}

// The steps follow the box's own timeline: fall, landing, opening effect, wait, popup. The bird
// stays clicking until the popup is due, which keeps the other buttons shut the whole way.
TEST_F(BirdTest, ATapDropsABoxThatFallsLandsOpensAndTwoSecondsLaterOpensTheRewardPopup) {
    Build();
    FlyAndTap();
    EXPECT_TRUE(bird->clicking);
    EXPECT_TRUE(ClickGate::IsBirdClicking()) << "the shell's buttons refuse taps meanwhile";
    ASSERT_NE(bird->currentItem, nullptr);
    EXPECT_EQ(bird->currentItem->type, BirdFlyType::ActiveAntiBug);
    EXPECT_EQ(bird->currentItem->rewardDescription, "Apply ANTI BUG in ");
    EXPECT_DOUBLE_EQ(bird->currentItem->rewardValue, PowerUpManager::Instance()->Get(PowerUpType::AntiBug)->ActivedTime());
    BirdFlyBox* box = FallingBox();
    ASSERT_NE(box, nullptr);
    // A known speed makes the fall computable: 0.5 s at 6 units a second is 3 units.
    box->moveSpeed = 6;
    const float dropY = box->transform().position().y;
    test.StepSeconds(0.5);
    EXPECT_NEAR(box->transform().position().y, dropY - 3.0f, 0.15f) << "6 world units a second";
    // The rest of the fall plus 0.1 s. For a drop of 9.6 units that is 1.6 - 0.5 + 0.1 = 1.2 s.
    // The surplus would carry the box up to 0.6 units too low if it did not stop at the landing
    // point.
    test.StepSeconds((dropY - LandingY()) / 6 - 0.5 + 0.1);
    EXPECT_EQ(box->currentAnimState, BirdFlyBox::AnimState::Open);
    EXPECT_FLOAT_EQ(box->transform().position().y, LandingY()) << "it stands exactly on the landing point";
    // The effect fires 0.3 s into the opening, so this ends 1.7 to 1.8 s after it, just short of
    // the 2 s wait; the next 0.5 s goes past it.
    test.StepSeconds(bird_test::kParticleAt + 1.7);
    EXPECT_EQ(OpenRewardPopup(), nullptr) << "the reward waits 2 s after the opening effect";
    EXPECT_TRUE(bird->clicking);
    test.StepSeconds(0.5);
    SpinRewardPopup* popup = OpenRewardPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isBirdFlyReward);
    EXPECT_EQ(popup->currentBirdFlyRewardItem->rewardType, BirdFlyType::ActiveAntiBug);
    EXPECT_FALSE(bird->clicking);
    EXPECT_EQ(bird->currentState, State::Died);
    EXPECT_NEAR(CountdownSpan(), 20, 1e-9) << "birdNewTimeRestart after the box";
    EXPECT_FALSE(box->gameObject().activeSelf()) << "the box is back in its pool";
}

// The income is read before the hook adds 10, so the expected value holds whatever the board
// already earns: with 0 before, 600 * 10 = 6000.
TEST_F(BirdTest, GoldInTheBoxIsSixHundredSecondsOfTheBoardIncomeAtTheTap) {
    Build();
    TreeManager::InitInstance();
    const double before = BoardManager::Instance()->TotalPlantTreeDps();
    const HookRegistration income = BoardManager::collaborators.BoxTreeDps.Register([] { return 10.0; });
    // Weight 0 against 5 leaves gold as the sole possible draw. The bird holds a pointer to this
    // list, so changing it after Build still counts.
    rewards.birdFlyItem = {Item(BirdFlyType::ActiveAntiBug, 0), Item(BirdFlyType::Gold, 5)};
    FlyAndTap();
    ASSERT_EQ(bird->currentItem->type, BirdFlyType::Gold);
    EXPECT_EQ(bird->currentItem->rewardDescription, "Nutries");
    EXPECT_DOUBLE_EQ(bird->currentItem->rewardValue, 600 * (before + 10));
    EXPECT_DOUBLE_EQ(bird->GetRewardItem().rewardValue, 600 * (before + 10));
}

// Five taps are tried and two count: one comes before the flight, and two meet a closed gate.
TEST_F(BirdTest, TapsCountOnlyWhileFlyingWithTheGateOpenAndASecondTapDropsASecondBox) {
    Build();
    Bootstrap& gate = test.world().CreateObject("Bootstrap").AddComponent<Bootstrap>();
    bird->OnChildButtonClick();
    EXPECT_FALSE(bird->clicking) << "not flying yet";
    Play(121);
    gate.StartWaitForCanClick("other");
    bird->OnChildButtonClick();
    EXPECT_FALSE(bird->clicking) << "the tap gate is closed";
    test.StepSeconds(0.15);
    bird->OnChildButtonClick();
    EXPECT_TRUE(bird->clicking);
    // Refused, because the tap just before it closed the gate; 0.15 s later the gate is open again
    // and the next tap drops the second box.
    bird->OnChildButtonClick();
    test.StepSeconds(0.15);
    bird->OnChildButtonClick();
    Pool* pool = ObjectPoolManager::instance->FindPool(BirdFlyManager::kPoolName);
    EXPECT_EQ(pool->_PoolOptions[0].active.size(), 2u) << "the leaving bird still counts taps once the gate reopens";
}

// The first popup is opened without a bird reward, so isBirdFlyReward tells the two apart once it
// closes. Clicking ends even though the reward is still queued.
TEST_F(BirdTest, ARewardPopupDueWhileAnotherPopupIsUpWaitsItsTurn) {
    Build();
    scene->OpenPopup<SpinRewardPopup>(SpinRewardPopup::kPath);
    test.Step(2);
    ASSERT_EQ(scene->currentPopups.size(), 1u);
    FlyAndTap();
    test.StepSeconds(8);
    EXPECT_EQ(scene->currentPopups.size(), 1u);
    EXPECT_FALSE(bird->clicking);
    OpenRewardPopup()->Close();
    test.StepSeconds(0.5);
    ASSERT_NE(OpenRewardPopup(), nullptr);
    EXPECT_TRUE(OpenRewardPopup()->isBirdFlyReward);
}

TEST_F(BirdTest, WithoutABoxPoolTheRewardFollowsAtOnceAndTheButtonsAreFreeAgain) {
    Build();
    test.world().Destroy(ObjectPoolManager::instance->FindPool(BirdFlyManager::kPoolName)->gameObject());
    // A frame for the destruction to take effect before the tap looks for the pool.
    test.Step();
    FlyAndTap();
    test.Step(2);
    EXPECT_FALSE(bird->clicking);
    EXPECT_NE(OpenRewardPopup(), nullptr);
}

// The chase starts 2 s into the crossing, and the checks at 1.9 s and 2.1 s enclose its 2 s limit.
// Died can't come from the crossing itself, since an untapped bird stays Flying at the far edge.
TEST_F(BirdTest, ASpinChasesTheBirdAwayWithinTwoSecondsAndTheNextFlightComesTwentySecondsLater) {
    Build();
    Play(121);
    test.StepSeconds(2);
    const SpinCollaborators& spin = SpinCollaborators::Get();
    ASSERT_TRUE(spin.BirdFlying());
    spin.DiedBySpin();
    test.StepSeconds(1.9);
    EXPECT_EQ(bird->currentState, State::Flying);
    test.StepSeconds(0.2);
    EXPECT_EQ(bird->currentState, State::Died);
    EXPECT_FLOAT_EQ(bird->birdChildRect->position().y, 12.0f) << "gone by the tap target's height";
    EXPECT_NEAR(CountdownSpan(), 20, 1e-9);
    EXPECT_FALSE(spin.BirdFlying());
}

TEST_F(BirdTest, TheClaimGrantsThePowerUpTimesTheBirdFactorWithTheVideoAndStartsItsRecharge) {
    struct Case {
        bool video;
        double times;
    };
    Build();
    GameConfigManager::instance->birdFlyGameConfig.birdXnValue = 3;
    TimedPowerup& antiBug = *PowerUpManager::Instance()->Get(PowerUpType::AntiBug);
    for (const Case c : {Case{false, 1}, Case{true, 3}}) {
        // Clears the effect and the recharge left by the pass before, so each claim is measured
        // from a clean state.
        antiBug.DeActivate();
        PowerUpManager::Instance()->ResetWatchingTimer();
        FlyAndTap();
        GameSceneLinks::Get().EnableScrollRect = [this] { ++scrollReleased; };
        SpinCollaborators::Get().BirdReceiveRewardValue(c.video);
        // The product is cut to whole seconds: 10.5 s times 3 would give 31, not 31.5.
        EXPECT_NEAR(Seconds(*antiBug.activedTimer), static_cast<int>(antiBug.ActivedTime() * c.times), 1e-9)
            << "video " << c.video;
        EXPECT_TRUE(antiBug.timer && antiBug.timer->isActive) << "the recharge runs";
        // Drops whatever was not yet flushed, so the key is found afterwards only if the claim
        // saved it at once.
        test.prefs().SimulateCrash();
        EXPECT_TRUE(test.prefs().HasKey(antiBug.id + "activeTimer")) << "a kill right after the claim keeps the effect";
    }
    EXPECT_EQ(scrollReleased, 2) << "the board scrolls again after each claim";
}

// The wall clock, moved by the player or the device, never pays twice and never holds the bird back.
TEST(BirdClockTest, TheWallClockNeverHoldsTheBirdBackNorBringsAStoredCountdownBack) {
    const int64_t second = engine::kTicksPerSecond;
    struct Case {
        const char* name;
        std::string storedEnd;   // the countdown a previous run left ("" none)
        double clockShiftAt60;   // seconds the wall clock jumps 60 s into the wait
        double localShiftAt60;   // hours the time zone moves then
        double flightAfter;      // game seconds from the start to the first flight
    };
    // With 60 s of 120 waited, an hour back would leave 3660 s if the old end were kept; starting
    // afresh gives 60 + 120 = 180. An hour forward passes the end at once, hence 60.
    const Case cases[] = {
        {"a countdown left by the last run is dropped", "due in 5 s", 0, 0, 120},
        {"a stored end in the far future is dropped", "year 9999", 0, 0, 120},
        {"an unreadable stored end is dropped", "garbage", 0, 0, 120},
        {"the clock set back an hour starts the wait afresh", "", -3600, 0, 180},
        {"the clock set forward an hour lets the bird come at once", "", 3600, 0, 60},
        {"a time-zone change moves nothing", "", 0, 5, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld run;
        powerup_test::Scene services(run);
        run.prefs().SetInt("Tutorial_Done_Key", 1);
        run.world().CreateObject("TutorialManager").AddComponent<TutorialManager>();
        const std::string key = std::string(BirdFlyManager::Key) + "timer";
        // The first two names stand for times computed from the test clock; other non-empty text
        // is stored as it is, to be unreadable.
        if (c.storedEnd == "due in 5 s") {
            run.prefs().SetString(key, std::to_string(engine::WallTime::ToBinaryUtc(run.clock().UtcNowTicks() + 5 * second)));
            run.prefs().SetString(key + "Timespan", std::to_string(20 * second));
        } else if (c.storedEnd == "year 9999") {
            run.prefs().SetString(key, std::to_string(engine::WallTime::ToBinaryUtc(engine::kMaxTicks - second)));
            run.prefs().SetString(key + "Timespan", std::to_string(20 * second));
        } else if (!c.storedEnd.empty()) {
            run.prefs().SetString(key, c.storedEnd);
        }
        // Created after the prefs are filled, so that its start meets the stored countdown.
        BirdFlyManager& manager = run.world().CreateObject("BirdFlyManager").AddComponent<BirdFlyManager>();
        BirdFlyData data;
        data.birdFlyItem = {BirdFlyItem{}};
        manager.birdFlyData = &data;
        run.Step();
        double elapsed = 0;
        // The cap of 400 s ends the loop if the bird never comes, and the check below then fails
        // instead of hanging.
        while (manager.currentState == State::Died && elapsed < 400) {
            if (elapsed == 60) {
                run.AdvanceClock(c.clockShiftAt60);
                run.clock().SetLocalOffsetSeconds(static_cast<int>(run.clock().LocalOffsetTicks() / second) + static_cast<int>(c.localShiftAt60 * 3600));
            }
            run.AdvanceClock(1);
            run.StepSeconds(1);
            elapsed += 1;
        }
        // Elapsed counts whole seconds, so the margin takes in the second in which the flight
        // starts: for 120 it accepts 120, 121 and 122.
        EXPECT_NEAR(elapsed, c.flightAfter + 1, 1.5);
        EXPECT_NE(run.prefs().GetString(key), "garbage");
    }
}

}  // namespace
